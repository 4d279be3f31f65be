// A finished hand laid out in a row as the bottom seat's melds show it, for the screens that show a hand after its
// end: the hand's result and the player's best hand.
//
//     MeldTileRow row(view);
//     for (const Tiles& meld : melds) row.addMeld(meld);
//     if (!melds.empty()) row.skip(5);
//     for (const Tile tile : concealed) row.addTile(tile);
#pragma once

#include "engine/drawing/drawing_base.h"
#include "protocol/tile.h"

namespace mj {

class Card;

class MeldTileRow {
public:
    /// Each tile's body is drawn at this share of its size, its face at 0.64 and raised by 13 units.
    static constexpr float kTileScale = 0.8F;

    /// The tiles go into `view` from x 0, centred on y 0.
    explicit MeldTileRow(DrawingBase& view) : m_view(view) {}

    /// A meld's tiles one after another, the fourth of a kong lying over the second; then 5 units of gap.
    void addMeld(const Tiles& tiles);
    /// One tile, a step after the one before.
    void addTile(Tile tile);
    void skip(float units) { m_x += units; }
    /// Where the next tile would go.
    float end() const { return m_x; }
    /// How far right the tiles laid so far reach.
    float width() const { return m_right; }

private:
    Card& place(Tile value, float at, float dy);

    DrawingBase& m_view;
    float m_x = 0;
    float m_step = 0;
    float m_lift = 0;
    float m_width = 0;
    float m_right = 0;
};

} // namespace mj
