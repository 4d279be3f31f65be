// The arithmetic of a seat's tiles, without widgets: where the hand, the melds and the river lie and in which level
// each tile is drawn, which pictures a place takes, how the hand sorts, which tiles an operation takes, and how a
// swap of three hands tiles over. The hand panel places its widgets by these.
#pragma once

#include "protocol/game_type.h"
#include "protocol/operation.h"
#include "screens/table/table_coord.h"

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace mj::hand {

// The row of melds and hand

/// Where the first meld tile goes: worked out so that a full row of fourteen tiles is centred.
Vec2 meldRowStart(LocalSeat seat, const TableScreen& screen);
/// Where the first hand tile goes when the meld cursor stands at `meldCursor` after `groups` melds.
Vec2 handStart(LocalSeat seat, const SeatCardCoord& coord, Vec2 meldCursor, int groups);
/// From one hand tile to the next, for a tile whose body is `body` as drawn.
Vec2 handStep(const SeatCardCoord& coord, Size body);
/// Whether the last tile of a hand of `count` stands apart by the draw gap.
constexpr bool hasDrawGap(int count) {
    return count % 3 == 2;
}

// Melds

/// The kongs that a win by robbing may take the fourth tile of: an added one, and one that a snapshot brought back,
/// which tells an added kong from one on a discard no more.
inline constexpr OpValue kRobbableKongs = kOpeBuGang | kOpePengGang;

/// The place of tile `k` (1 to 4) of meld group `group` in the seat's row; a kong's fourth lies on the middle one.
constexpr int meldPlace(int group, int k) {
    return (group - 1) * 3 + (k <= 3 ? k : 2);
}

struct MeldArt {
    std::string faceUpBg;
    std::string faceDownBg;
    std::string faceFormat;
    int faceIndex = 1;
    /// Added to the cursor's x.
    float shiftX = 0;
    /// The face from the middle of the body.
    Vec2 faceOffset;
    /// Of the face's own size.
    Vec2 faceScale{1, 1};
};

/// What a meld tile, or a tile of a laid-down hand, at `place` looks like.
MeldArt meldArt(LocalSeat seat, int place);
/// The step between meld tiles and the lift of a kong's fourth tile, for a body of that size.
Vec2 meldStep(const SeatCardCoord& coord, Size body);
Vec2 meldLift(const SeatCardCoord& coord, Size body);
/// The level after a tile at `place`: seat 2 goes down with every tile, seat 3 from its fifth.
int nextMeldLevel(LocalSeat seat, int place, int level);

/// How far right the opposite seat's face-down tile at `place` of a laid-down row moves, so that the enlarged
/// tiles close up towards the far end.
constexpr float farFaceDownShift(int place) {
    constexpr float kShift[] = {0, 2, 4, 4, 6, 2, 3, 5, 7, 7, 9, 10, 10, 10, 10};
    return place >= 1 && place <= static_cast<int>(std::size(kShift)) ? kShift[place - 1] : 0;
}

/// A laid-down hand goes on numbering after the melds: the group and slot of its `k`-th tile (from 1).
struct LaidDownSlot {
    int group = 1;
    int slot = 1;
};
constexpr LaidDownSlot laidDownSlot(int k, int groups) {
    return {(k + 2) / 3 + groups, (k - 1) % 3 + 1};
}

// The river

/// How many tiles a line holds, and how many fill the lines up to it: 10, 18, 24, 28 for lines 1 to 4.
int riverCapacity(int line);
int riverNeed(int line);

/// The river's cursor, with what the newest tile left of it.
struct RiverCursor {
    Vec2 pos;
    int line = 1;
    int lineNum = CardPanelCoord::outCardLineNum;
    int layer = 30;
};

RiverCursor riverStart(LocalSeat seat, const SeatCardCoord& coord);
/// The start of the cursor's line.
Vec2 riverLineStart(LocalSeat seat, const SeatCardCoord& coord, int line);

/// Where and how the next tile of a river that holds `count` tiles is laid.
struct RiverSlot {
    Vec2 pos;
    int level = 0;
    int line = 1;
    /// In the line, from 1.
    int place = 1;
    std::string bgFrame;
    int faceIndex = 1;
    Vec2 faceOffset;
    /// Of the face's own size.
    Vec2 faceScale{1, 1};
};
RiverSlot riverSlot(LocalSeat seat, const SeatCardCoord& coord, const RiverCursor& cursor, int count);
/// Moves the cursor on once a tile with a body of `body` has been laid there and the river holds `count`.
void advanceRiver(LocalSeat seat, const SeatCardCoord& coord, RiverCursor& cursor, int count, Size body);

// Sorting

struct SortRules {
    GameType gameType{};
    /// The wildcards, in a rule set that has them.
    std::function<bool(Tile)> isLaiZi;
    /// Sichuan's chosen suit, when the room plays with one.
    DingQueType lack = DingQueType::NONE;
};

struct SortKey {
    Tile value;
    bool outed = false;
};

/// The order in which a hand shows, as indexes into `tiles`. Equal tiles keep their order.
std::vector<std::size_t> sortOrder(const std::vector<SortKey>& tiles, const SortRules& rules);

// Operations

/// What an operation does to the hand.
struct MeldPlan {
    /// The bit that decided; `kOpeCancel` when none of the operations that change the hand was set.
    OpValue bit = kOpeCancel;
    /// The tiles of a new group, empty when none is made.
    Tiles meld;
    /// Taken from the hand.
    Tiles taken;
};
MeldPlan meldFromOperation(OpValue bits, Tile tile);
/// The tiles that a meld of the reconnect snapshot shows: a concealed kong is three hidden tiles and the fourth.
Tiles meldTilesOf(OpValue bits, Tile tile);

// Swapping three

struct SwapTile {
    Tile value;
    bool raised = false;
};

/// Which hand tile takes each received tile, in the order received. Given are the old tiles that the new hand lacks;
/// raised tiles of those values are preferred. Nothing when not every received tile finds a tile.
std::optional<std::vector<std::size_t>> assignSwap(const std::vector<SwapTile>& hand, Tiles oldValues, Tiles newValues,
                                                   const Tiles& received);

} // namespace mj::hand
