/*
 * Lays tiles in the bottom seat's meld art along a running x, which addMeld and addTile advance
 * and place draws at. The first tile placed sets the width, step and lift for the rest of the row,
 * so both callers read m_step only after place has run. The right edge is tracked apart from m_x,
 * since a tile is wider than a step may be.
 */
#include "screens/table/meld_tile_row.h"

#include "screens/table/card.h"
#include "screens/table/hand/hand_layout.h"
#include "screens/table/table_coord.h"

#include <algorithm>

namespace mj {
namespace {

/// Every tile takes the body of one place of the player's meld row, which faces the viewer.
constexpr int kFrontPlace = 7;
constexpr float kFaceScale = 0.64F;
constexpr float kFaceRaise = 13;
constexpr float kMeldGap = 5;

} // namespace

Card& MeldTileRow::place(Tile value, float at, float dy) {
    const SeatCardCoord coord = CardPanelCoord::of(SEAT_1, TableScreen{});
    const hand::MeldArt art = hand::meldArt(SEAT_1, kFrontPlace);
    Card& tile =
        m_view.add<Card>(value, value == kHiddenTile ? art.faceDownBg : art.faceUpBg, art.faceFormat, art.faceIndex);
    tile.setBgAlign(kAlignCenter);
    tile.setScale(kTileScale);
    tile.shiftCardMove(0, -kFaceRaise);
    tile.scaleCardTo(kFaceScale, kFaceScale);
    if (m_step == 0) {
        m_width = tile.getSize().width;
        m_step = m_width * coord.extraCardDiff.x - 1;
        m_lift = tile.getSize().height * coord.extraGangDiff.y;
    }
    tile.setOriginPos(at + m_width / 2, dy);
    m_right = std::max(m_right, at + m_width);
    return tile;
}

void MeldTileRow::addMeld(const Tiles& tiles) {
    const SeatCardCoord coord = CardPanelCoord::of(SEAT_1, TableScreen{});
    for (std::size_t k = 0; k < tiles.size() && k < 3; ++k) {
        place(tiles[k], m_x, 0);
        m_x += m_step;
    }
    // After three tiles m_x stands one step past the third, so the fourth goes back by two tile
    // pitches. With a pitch of 40 the three lie at 0, 39 and 78, and the fourth at 117 - 80 = 37,
    // shifted by m_lift.
    if (tiles.size() == 4) place(tiles[3], m_x - 2 * m_width * coord.extraCardDiff.x, m_lift);
    m_x += kMeldGap;
}

void MeldTileRow::addTile(Tile tile) {
    place(tile, m_x, 0);
    m_x += m_step;
}

} // namespace mj
