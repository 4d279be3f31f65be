// A seat's river: its discards laid line by line in front of it, the newest flown in from the hand, and the newest
// taken back again when another seat claims it. The tiles are children of the hand panel that owns the river.
#pragma once

#include "screens/table/card.h"
#include "screens/table/hand/hand_layout.h"

#include <functional>
#include <optional>

namespace mj {

/// River tiles of the reconnect snapshot that a win was made on are tinted.
enum class OutCardState { Plain = 0, Won = 2 };

class RiverTiles {
public:
    RiverTiles(DrawingBase& panel, LocalSeat seat, const SeatCardCoord& coord);

    /// Back to the start of the first line.
    void reset();
    /// Deletes the tiles and starts again.
    void clear();
    /// Lays the next tile.
    Card& lay(Tile value, OutCardState state = OutCardState::Plain);
    /// The tile that a claim may take back: the newest, when it was discarded rather than rebuilt.
    void setNewest(Card& tile) { m_newest = tile; }
    Card* newest() const { return m_newest.get(); }
    std::vector<Card*> tiles() const;

    /// Flies the newest tile in from a hand tile; `landed` is told where the room's pointer goes.
    void flyFrom(const Card& handTile, std::function<void(Vec2 pointer)> landed);
    /// Takes the newest tile back when a claim names it; in blood-flow games a win leaves it.
    bool takeBack(OpValue bits, Tile value, bool bloodFlow);

private:
    DrawingBase& m_panel;
    LocalSeat m_seat;
    const SeatCardCoord& m_coord;
    std::vector<Handle<Card>> m_tiles;
    hand::RiverCursor m_cursor;
    /// As it stood when the newest tile was laid.
    hand::RiverCursor m_lastCursor;
    Handle<Card> m_newest;
};

} // namespace mj
