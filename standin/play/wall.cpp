/*
 * Takes single tiles out of a list, which serves both ordinary and wished draws.
 */
#include "standin/play/wall.h"

namespace mj::standin {

bool removeOne(Tiles& tiles, Tile tile) {
    const auto found = std::find(tiles.begin(), tiles.end(), tile);
    if (found == tiles.end()) return false;
    tiles.erase(found);
    return true;
}

bool Wall::canDraw() const {
    return drawsLeft() > 0 && !std::ranges::all_of(m_tiles, &Tile::isFlower);
}

Tile Wall::draw(std::optional<Tile> wish) {
    // A wish that the wall does not hold falls through to the next tile.
    if (wish && removeOne(m_tiles, *wish)) return *wish;
    const Tile next = m_tiles.at(0);
    m_tiles.erase(m_tiles.begin());
    return next;
}

} // namespace mj::standin
