// The shapes that tiles can win in, and how far a hand is from each.
#pragma once

#include "protocol/tile.h"

#include <array>

namespace mj::standin {

inline constexpr int kSetsInHand = 4;
inline constexpr int kDealtTiles = 13;
inline constexpr int kCopiesOfTile = 4;

/// Every tile of a set whose suits end with `last`, in order.
Tiles tileSet(Suit last);
/// A 1, a 9 or an honour.
bool isOrphan(Tile tile);

/// How many of each tile a hand holds. Only for tiles that have a face.
class TileCounts {
public:
    TileCounts() = default;
    explicit TileCounts(const Tiles& tiles);

    int operator[](Tile tile) const;
    void add(Tile tile, int count = 1);
    TileCounts with(Tile tile, int count = 1) const;
    TileCounts without(Tile tile, int count = 1) const { return with(tile, -count); }
    /// Each tile that is held, once, in order.
    Tiles kinds() const;

private:
    std::array<std::int8_t, kHuapaiIndexEnd.value() + 1> m_counts{};
};

// How many tiles are missing: 0 is a complete hand and 1 a ready one. Of a hand that has just drawn, this is what the
// best discard leaves. To allow for wildcards, leave them out and take their number off the result.

/// For `sets` chows or pungs, and a pair.
int missingForSets(const TileCounts& hand, int sets);
/// Four of a kind are two pairs.
int missingForSevenPairs(const TileCounts& hand);
int missingForThirteenOrphans(const TileCounts& hand);

/// One way to read a complete hand.
struct Arrangement {
    Tile pair;
    Tiles chows; ///< the lowest tile of each
    Tiles pungs;
};

/// Every way to split all of `hand` into sets and a pair.
std::vector<Arrangement> arrangements(const TileCounts& hand);

} // namespace mj::standin
