// The truth about a hand: where every tile is, who has won, and what each player has gained.
#pragma once

#include "protocol/packets/hand_result.h"
#include "standin/play/wall.h"
#include "standin/rules/shapes.h"

namespace mj::standin {

/// One of a thing for each seat.
template <class T>
struct BySeat : std::array<T, PLAYER_COUNT> {
    T& operator[](ServerSeat seat) { return this->at(seat.index()); }
    const T& operator[](ServerSeat seat) const { return this->at(seat.index()); }
};

/// The other three, in turn order.
constexpr std::array<ServerSeat, PLAYER_COUNT - 1> seatsAfter(ServerSeat seat) {
    return {seat.next(), seat.next().next(), seat.next().next().next()};
}

struct Meld {
    OpValue kind = kOpeCancel; ///< one chow, pung or kong bit
    Tile tile;                 ///< of a chow, the taken one
    ServerSeat from;           ///< who gave it; the owner for a concealed kong

    /// Lowest first.
    Tiles tiles() const;
    /// Those that leave the concealed hand when it is made.
    Tiles tilesFromHand() const;
};

struct Score {
    std::vector<Fan> fans; ///< the chief one first
    int total = 0;

    void add(Fan fan);
};

struct Win {
    ServerSeat seat;
    OpValue kind = kOpeHu; ///< or `kOpeZiMo`, or `kOpePengGangHu`
    Tile tile;
    ServerSeat from;          ///< who gave it; the winner when self-drawn
    bool isAfterKong = false; ///< the latest draw replaced a kong's tile
    bool isLastTile = false;
    Score score;

    bool isSelfDrawn() const { return kind == kOpeZiMo; }
};

struct SeatState {
    Tiles tiles; ///< concealed and in order; a winning tile is not among them
    std::vector<Meld> melds;
    Tiles river; ///< without the tiles that were taken from it
    Tiles flowers;
    bool isTing = false;
    bool hasWon = false;
    Coins gain = 0; ///< so far in this hand, without the table fee

    /// The hand can change no more: its player either wins or discards what was drawn.
    bool isLocked() const { return isTing || hasWon; }
    int meldCount() const { return static_cast<int>(melds.size()); }
};

struct HandState {
    BySeat<SeatState> seats;
    Wall wall;
    Tiles wonTiles; ///< those that wins took out of a hand, a river or a kong
    std::vector<Win> wins;
    ServerSeat banker;
    int windRound = 0; ///< 0 East to 3 North
    std::array<int, 2> dice{};
    Coins stake = 0;
    bool isAfterKong = false; ///< the latest draw replaced a kong's tile
    bool isOver = false;

    SeatState& operator[](ServerSeat seat) { return seats[seat]; }
    const SeatState& operator[](ServerSeat seat) const { return seats[seat]; }

    Tile prevailingWind() const { return {Suit::Winds, windRound + 1}; }
    Tile seatWind(ServerSeat seat) const { return {Suit::Winds, toLocalSeat(seat, banker).value}; }
    /// The seat's latest win, or null.
    const Win* winOf(ServerSeat seat) const;
    /// The concealed tiles as they are laid open at the end, in order: a winner's with the winning tile among them.
    Tiles finalTiles(ServerSeat seat) const;
    /// The tiles that this seat can see: its own, and all that lie open.
    TileCounts seenBy(ServerSeat seat) const;
};

} // namespace mj::standin
