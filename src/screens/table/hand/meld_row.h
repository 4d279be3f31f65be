// A seat's melds as tiles: each group laid at the row's cursor in the perspective of its place, a kong's fourth tile
// lying on the middle one. The hand follows the row, and a hand laid down at the end goes on from its cursor. The
// tiles are children of the hand panel that owns the row.
#pragma once

#include "protocol/operation.h"
#include "screens/table/card.h"
#include "screens/table/hand/hand_layout.h"

namespace mj {

/// A meld as values: the operation that made it and its three or four tiles.
struct MeldRecord {
    OpValue operateValue = kOpeCancel;
    Tiles cards;
};

class MeldRow {
public:
    struct Group {
        OpValue operateValue = kOpeCancel;
        std::vector<Handle<Card>> cards;
    };

    MeldRow(DrawingBase& panel, LocalSeat seat, const SeatCardCoord& coord);

    /// Back to the start of the row, which centres a full row of fourteen tiles on the screen.
    void reset();
    /// Deletes the tiles and starts again.
    void clear();
    Vec2 cursor() const { return m_cursor; }
    /// The level of the next tile; each tile at `place` moves it on as the seat's perspective wants.
    int level() const { return m_level; }
    void stepLevel(int place) { m_level = hand::nextMeldLevel(m_seat, place, m_level); }
    const std::vector<Group>& groups() const { return m_groups; }
    int count() const { return static_cast<int>(m_groups.size()); }

    /// Lays a group; a concealed kong lies face down but for the player's own fourth tile, or every seat's where
    /// `concealedKongsShown`, which also draws the facing seat's a size larger.
    void build(const MeldRecord& record, bool concealedKongsShown);
    /// A fourth tile on the first pung of that tile; false without one.
    bool addKong(Tile value);
    /// Takes the fourth tile off the first added kong of that tile.
    bool removeAddedKong(Tile value);
    /// Shows each concealed kong's fourth tile face up.
    void turnConcealedUp();
    /// A tile in meld style at a place of the row.
    Card& addTile(Tile shown, const std::string& bgFrame, const std::string& faceFormat, int faceIndex, int place,
                  Vec2 pos, int level);

private:
    DrawingBase& m_panel;
    LocalSeat m_seat;
    const SeatCardCoord& m_coord;
    Vec2 m_cursor;
    int m_level = 0;
    std::vector<Group> m_groups;
};

} // namespace mj
