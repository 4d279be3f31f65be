// Numbers from outside (packets, web replies, stored files, the device's answers) become enums here and nowhere else.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

namespace mj {

/// An enum that a number from outside may become. Beside the enum stands `enumValues(E)`, which gives every value
/// that the enum may take: `constexpr auto enumValues(Board) { return enumsFromTo<Board::Peak, Board::Wealth>(); }`.
template <class E>
concept Listed = std::is_enum_v<E> && requires {
    { *enumValues(E{}).begin() } -> std::convertible_to<E>;
};

/// An enum that names ids which the other side may add to, so that every number is one of its values:
/// `template <> inline constexpr bool kAnyNumberIs<Command> = true;`. Whoever reads one passes over the ids it does not
/// know.
template <class E>
inline constexpr bool kAnyNumberIs = false;

template <class E>
concept Open = std::is_enum_v<E> && kAnyNumberIs<E>;

/// The values from `First` to `Last`, for an enum without gaps.
template <auto First, auto Last>
requires std::is_enum_v<decltype(First)> && std::same_as<decltype(First), decltype(Last)>
constexpr auto enumsFromTo() {
    using E = decltype(First);
    using N = std::underlying_type_t<E>;
    constexpr N first = static_cast<N>(First);
    constexpr N last = static_cast<N>(Last);
    static_assert(first <= last);
    std::array<E, static_cast<std::size_t>(last - first) + 1> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(first + static_cast<N>(i));
    return values;
}

/// The value of `E` that `number` stands for, or nothing when it stands for none.
template <Listed E>
constexpr std::optional<E> knownEnum(std::integral auto number) {
    for (const E value : enumValues(E{})) {
        if (std::cmp_equal(static_cast<std::underlying_type_t<E>>(value), number)) return value;
    }
    return std::nullopt;
}

/// The value of `E` that `number` stands for, or `fallback` when it stands for none.
template <Listed E>
constexpr E enumFrom(std::integral auto number, E fallback) {
    return knownEnum<E>(number).value_or(fallback);
}

} // namespace mj
