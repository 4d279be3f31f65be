// A winning hand laid out for the pattern tables: its sets, melded or not, and the questions that patterns ask.
#pragma once

#include "standin/play/hand_state.h"

namespace mj::standin {

enum class Shape { Sets, SevenPairs, ThirteenOrphans };

struct Reading {
    const HandState& state;
    const Win& win;
    Shape shape = Shape::Sets;
    Tiles tiles; ///< every kind of tile in the hand and its melds
    Tile pair;
    Tiles chows; ///< the lowest tile of each
    Tiles pungs; ///< kongs too
    int concealedPungs = 0;

    const SeatState& seat() const { return state[win.seat]; }

    bool hasChow(Tile lowest) const;
    bool hasPung(Tile tile) const;
    int pungsOf(Suit suit) const;
    /// The melds made by one of these operations.
    int melds(OpValue kinds) const;
    bool hasSuit(Suit suit) const;
    /// How many of characters, dots and bamboo occur.
    int numberSuits() const;
    bool hasHonours() const { return hasSuit(Suit::Winds) || hasSuit(Suit::Dragons); }
    /// No meld was made of another's tile.
    bool isConcealed() const { return melds(~kOpeAnGang) == 0; }
    bool isAllPungs() const { return std::ssize(pungs) == kSetsInHand; }
    bool isFullFlush() const { return numberSuits() == 1 && !hasHonours(); }
    bool isHalfFlush() const { return numberSuits() == 1 && hasHonours(); }
    /// 1 to 9 of one suit, as three chows.
    bool hasStraight() const;
};

/// Every way to read a hand; `concealed` holds the winning tile.
std::vector<Reading> readings(const HandState& state, const Win& win, const TileCounts& concealed);

} // namespace mj::standin
