// The tiles that nobody has drawn yet.
#pragma once

#include "protocol/tile.h"

#include <algorithm>
#include <optional>

namespace mj::standin {

inline bool contains(const Tiles& tiles, Tile tile) {
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

/// Removes the first such tile, and tells whether there was one.
bool removeOne(Tiles& tiles, Tile tile);

/// Keeps tiles that are in order in order.
inline void insertInOrder(Tiles& tiles, Tile tile) {
    tiles.insert(std::upper_bound(tiles.begin(), tiles.end(), tile), tile);
}

class Wall {
public:
    Wall() = default;
    Wall(Tiles tiles, int deadTiles) : m_tiles(std::move(tiles)), m_deadTiles(deadTiles) {}

    /// The next to be drawn first, the dead ones last.
    const Tiles& tiles() const { return m_tiles; }
    /// What the client shows as the remaining count.
    int size() const { return static_cast<int>(m_tiles.size()); }
    int drawsLeft() const { return std::max(0, size() - m_deadTiles); }
    /// False also when only flowers are left, which nothing could replace.
    bool canDraw() const;

    /// The next tile, or the wished one from wherever it lies.
    Tile draw(std::optional<Tile> wish = {});

private:
    Tiles m_tiles;
    int m_deadTiles = 0;
};

} // namespace mj::standin
