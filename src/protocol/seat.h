// The two numberings of the seats at a table: the server's, and the one seen from the player's own chair.
#pragma once

#include <array>
#include <compare>
#include <cstddef>

namespace mj {

inline constexpr int PLAYER_COUNT = 4;

/// 0 to 3 in turn order, the same for every player. A seat from the wire may be anything: ask `valid()`.
struct ServerSeat {
    int value = 0;

    constexpr ServerSeat() = default;
    constexpr explicit ServerSeat(int seat) : value(seat) {}

    constexpr bool valid() const { return value >= 0 && value < PLAYER_COUNT; }
    /// The place of a valid seat in an array of four.
    constexpr std::size_t index() const { return static_cast<std::size_t>(value); }
    /// The seat that plays after this valid one.
    constexpr ServerSeat next() const { return ServerSeat{(value + 1) % PLAYER_COUNT}; }
    constexpr auto operator<=>(const ServerSeat&) const = default;
};

/// 1 is the player, 2 sits to the right, 3 opposite and 4 to the left.
struct LocalSeat {
    int value = 1;

    constexpr LocalSeat() = default;
    constexpr explicit LocalSeat(int seat) : value(seat) {}

    constexpr bool valid() const { return value >= 1 && value <= PLAYER_COUNT; }
    /// The place of a valid seat in an array of four.
    constexpr std::size_t index() const { return static_cast<std::size_t>(value - 1); }
    /// The seat that plays after this valid one.
    constexpr LocalSeat next() const { return LocalSeat{value % PLAYER_COUNT + 1}; }
    constexpr auto operator<=>(const LocalSeat&) const = default;
};

inline constexpr LocalSeat SEAT_1{1};
inline constexpr LocalSeat SEAT_2{2};
inline constexpr LocalSeat SEAT_3{3};
inline constexpr LocalSeat SEAT_4{4};
inline constexpr std::array kLocalSeats{SEAT_1, SEAT_2, SEAT_3, SEAT_4};
inline constexpr std::array kServerSeats{ServerSeat{0}, ServerSeat{1}, ServerSeat{2}, ServerSeat{3}};

/// Where `seat` sits as seen from `mine`. The result is valid whatever the wire said.
constexpr LocalSeat toLocalSeat(ServerSeat seat, ServerSeat mine) {
    const unsigned turnsAfterMe = static_cast<unsigned>(seat.value) - static_cast<unsigned>(mine.value);
    return LocalSeat{static_cast<int>(turnsAfterMe % PLAYER_COUNT) + 1};
}

constexpr ServerSeat toServerSeat(LocalSeat seat, ServerSeat mine) {
    const unsigned turns = static_cast<unsigned>(mine.value) + static_cast<unsigned>(seat.value) - 1;
    return ServerSeat{static_cast<int>(turns % PLAYER_COUNT)};
}

} // namespace mj
