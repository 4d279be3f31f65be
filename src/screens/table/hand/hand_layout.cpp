/*
 * Turns a seat, its coordinates and a place or count into positions, levels and pictures, and
 * settles sort order, the tiles an operation takes and the pairing of a swap. Nothing here keeps
 * state: the caller holds the cursor and hands it back in. For the river, riverStart makes the
 * cursor, riverSlot reads it for the next tile and advanceRiver moves it on with the new count, so
 * those two must alternate tile by tile. Places and lines count from 1; rows of seats 1 and 3 run
 * along x, those of 2 and 4 along y.
 */
#include "screens/table/hand/hand_layout.h"

#include "model/game_types.h"
#include "screens/table/tile_offsets.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

namespace mj::hand {
namespace {

/// The nominal tile sizes by which the rows are centred, whatever the art measures.
constexpr float kNearHandWidth = 82, kFarHandWidth = 48, kSideHandHeight = 60;
constexpr int kFullRow = 14;
constexpr float kNearRiverWidth = 56, kNearRiverHeight = 74, kFarRiverWidth = 46, kFarRiverHeight = 58;
constexpr float kSideRiverWidth = 46, kSideRiverHeight = 55;
constexpr int kLastMeldBody = tile_offsets::kLastMeldBody;

Vec2 toVec(tile_offsets::Offset offset) {
    return {static_cast<float>(offset.x), static_cast<float>(offset.y)};
}

bool isSide(LocalSeat seat) {
    return seat.value % 2 == 0;
}

} // namespace

Vec2 meldRowStart(LocalSeat seat, const TableScreen& screen) {
    const SeatCardCoord coord = CardPanelCoord::of(seat, screen);
    const Vec2 start = coord.extraCardStartPos;
    const Vec2 d = coord.extraCardStartDiff;
    // Only the length of a step is wanted, because each case below picks its side of the centre
    // with its own sign.
    const float stepX = std::abs(coord.handCardDiff.x * coord.handCardScale);
    const float stepY = std::abs(coord.handCardDiff.y * coord.handCardScale);
    switch (seat.value) {
    // Half a full row lies left of the centre: at a stepX of 1 that is 82 * 14 / 2 = 574. Seat 3
    // starts right of it, by (48 * 14 - 15) / 2 + 20 = 348.5, and the side seats 60 * 14 / 2 = 420
    // below or above it, before the remaining offsets.
    case 1: return {screen.cx() - kNearHandWidth * stepX * kFullRow / 2 + d.x, start.y};
    case 3: return {screen.cx() + (kFarHandWidth * stepX * kFullRow - 15) / 2 + d.x + 20, start.y};
    case 2: return {start.x, screen.cy() + kSideHandHeight * stepY * kFullRow / 2 + d.y};
    default: return {start.x + 5.5F, screen.cy() - kSideHandHeight * stepY * kFullRow / 2 + d.y - 15};
    }
}

Vec2 handStart(LocalSeat seat, const SeatCardCoord& coord, Vec2 meldCursor, int groups) {
    Vec2 start = meldCursor + coord.handToExtraDiff;
    if (isSide(seat)) {
        // Indexed by the number of melds: none gives 120, three give 40. The range test keeps the
        // index inside the six entries, and a count outside 1 to 5 falls back to the first.
        static constexpr float kByGroups[] = {120, 95, 70, 40, 15, -10};
        start.x += groups >= 1 && groups <= 5 ? kByGroups[groups] : kByGroups[0];
    }
    return start;
}

Vec2 handStep(const SeatCardCoord& coord, Size body) {
    return {coord.handCardDiff.x * body.width * coord.handCardScale,
            coord.handCardDiff.y * body.height * coord.handCardScale};
}

MeldArt meldArt(LocalSeat seat, int place) {
    // Only picture formats are read from this coordinate, none of its positions, so a default
    // screen is enough.
    const SeatCardCoord coord = CardPanelCoord::of(seat, TableScreen{});
    // Places past the last body picture reuse that picture, while the face index, shift and offset
    // are still looked up by the real place.
    const int body = std::min(place, kLastMeldBody);
    MeldArt art{.faceUpBg = fmt::sprintf(coord.extraCardBg, body),
                .faceDownBg = fmt::sprintf(coord.extraAnGangImage, body),
                .faceFormat = coord.extraCardImage,
                .faceIndex = tile_offsets::meldFaceIndex(seat.value, place),
                .shiftX = static_cast<float>(tile_offsets::meldShift(seat.value, place)),
                .faceOffset = toVec(tile_offsets::meldFace(seat.value, place))};
    if (seat.value == 1) art.faceScale = {0.8F, 0.8F};
    if (seat.value == 3) art.faceScale = {0.783F, 0.65F};
    return art;
}

// No scale is multiplied in, unlike in handStep, so the step follows the body exactly as it is
// passed.
Vec2 meldStep(const SeatCardCoord& coord, Size body) {
    return {coord.extraCardDiff.x * body.width, coord.extraCardDiff.y * body.height};
}

Vec2 meldLift(const SeatCardCoord& coord, Size body) {
    return {coord.extraGangDiff.x * body.width, coord.extraGangDiff.y * body.height};
}

// The result is the level for the next tile: seat 3's fifth tile still has the starting level and
// its sixth lies one lower. Seats 1 and 4 get their level back unchanged.
int nextMeldLevel(LocalSeat seat, int place, int level) {
    if (seat.value == 2) return level - 1;
    if (seat.value == 3 && place > 4) return level - 1;
    return level;
}

int riverCapacity(int line) {
    return std::max(0, CardPanelCoord::outCardLineNum + CardPanelCoord::outCardLineStep * (line - 1));
}

int riverNeed(int line) {
    return (2 * CardPanelCoord::outCardLineNum + (line - 1) * CardPanelCoord::outCardLineStep) * line / 2;
}

Vec2 riverLineStart(LocalSeat seat, const SeatCardCoord& coord, int line) {
    // The steps from the middle of the line to its first tile: 4.5 for ten tiles, 3.5 for eight.
    // Shorter lines therefore start further in and stay centred under the longer ones.
    const float half = static_cast<float>(riverCapacity(line) - 1) / 2;
    const float s = coord.outCardScale;
    const Vec2 start = coord.outCardStartPos;
    const Vec2 shift = toVec(tile_offsets::riverLineShift(seat.value, line));
    const auto lines = static_cast<float>(line - 1);
    switch (seat.value) {
    case 1:
        return {start.x - coord.outCardDiff.x * half * kNearRiverWidth * s + shift.x - 25,
                start.y + coord.outCardLineDiff.y * kNearRiverHeight * lines * s + shift.y};
    case 3:
        return {start.x - coord.outCardDiff.x * half * kFarRiverWidth * s + shift.x - 25,
                start.y + coord.outCardLineDiff.y * kFarRiverHeight * lines * s + shift.y};
    default:
        return {start.x + coord.outCardLineDiff.x * kSideRiverWidth * lines * s + shift.x,
                start.y - coord.outCardDiff.y * half * kSideRiverHeight * s + shift.y - 20};
    }
}

RiverCursor riverStart(LocalSeat seat, const SeatCardCoord& coord) {
    return {.pos = riverLineStart(seat, coord, 1), .line = 1, .lineNum = riverCapacity(1), .layer = coord.outCardLayer};
}

RiverSlot riverSlot(LocalSeat seat, const SeatCardCoord& coord, const RiverCursor& cursor, int count) {
    const int p = count - riverNeed(cursor.line - 1);
    // Held to the last place the offset tables are asked for; the slot's own place goes on
    // counting past it.
    const int place = std::min(p + 1, tile_offsets::kLastMeldPlace);
    RiverSlot slot{.pos = cursor.pos + toVec(tile_offsets::riverShift(seat.value, cursor.line, place)),
                   .level = cursor.layer,
                   .line = cursor.line,
                   .place = p + 1,
                   .bgFrame = fmt::sprintf(coord.outCardBg, std::min(cursor.line, tile_offsets::kRiverLines),
                                           std::min(p, tile_offsets::kLastRiverBody - 1) + 1),
                   .faceIndex = tile_offsets::riverFaceIndex(seat.value, cursor.line, place),
                   .faceOffset = toVec(tile_offsets::riverFace(seat.value, cursor.line, place))};
    if (seat.value == 3) slot.faceScale = {0.87F, 0.725F};
    return slot;
}

void advanceRiver(LocalSeat seat, const SeatCardCoord& coord, RiverCursor& cursor, int count, Size body) {
    const float s = coord.outCardScale;
    cursor.pos += Vec2{coord.outCardDiff.x * body.width * s, coord.outCardDiff.y * body.height * s};
    // Here `count` already includes the tile just laid, so one is taken off to get that tile's
    // place from 0. It must be worked out before the line changes.
    const int p = count - 1 - riverNeed(cursor.line - 1);
    if (count == riverNeed(cursor.line)) {
        ++cursor.line;
        cursor.lineNum = riverCapacity(cursor.line);
        cursor.pos = riverLineStart(seat, coord, cursor.line);
        const int change = cursor.lineNum + 4;
        cursor.layer += seat.value == 1 ? -change : change;
    } else if (seat.value == 2) {
        --cursor.layer;
    } else if (seat.value != 4) {
        // Levels rise to the middle of the line and fall after it, so the tiles overlap towards
        // the centre from both ends.
        cursor.layer += p < riverCapacity(cursor.line) / 2 ? 1 : -1;
    }
}

std::vector<std::size_t> sortOrder(const std::vector<SortKey>& tiles, const SortRules& rules) {
    std::vector<std::size_t> order(tiles.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // An empty function counts as having no wildcards, so the comparison never calls one.
    const bool wildcardsLead = ruleSetRow(rules.gameType).wildcardsLead && rules.isLaiZi;
    const bool lackRule = ruleSetRow(rules.gameType).lacksSuit && rules.lack != DingQueType::NONE;
    const auto before = [&](std::size_t ia, std::size_t ib) {
        const SortKey& a = tiles[ia];
        const SortKey& b = tiles[ib];
        if (a.outed && b.outed) return a.value < b.value;
        // Tiles marked `outed` go to the end, ahead of any wildcard or suit rule.
        if (a.outed != b.outed) return b.outed;
        // Neither of two equal tiles comes first, which leaves their order to the stable sort.
        if (a.value == b.value) return false;
        if (wildcardsLead) {
            const bool wildA = rules.isLaiZi(a.value), wildB = rules.isLaiZi(b.value);
            if (wildA && wildB) {
                // Wildcards above 0x40 ascend and the others descend: 0x11, 0x42, 0x21 and 0x41
                // come out as 0x41, 0x42, 0x21, 0x11.
                if (a.value.value() > 0x40 && b.value.value() > 0x40) return a.value < b.value;
                return a.value > b.value;
            }
            if (wildA != wildB) return wildA;
        }
        if (lackRule) {
            const bool lackA = a.value.belongsTo(rules.lack), lackB = b.value.belongsTo(rules.lack);
            // The tile outside the chosen suit comes first, which gathers that suit at the right
            // end.
            if (lackA != lackB) return lackB;
        }
        return a.value < b.value;
    };
    std::stable_sort(order.begin(), order.end(), before);
    return order;
}

// Bits are tested in this order and the first match decides, so several set bits still give one
// plan. The chi names tell where `c` stands in the run: as the lowest tile 5 it makes 5, 6, 7 and
// takes 6 and 7 from the hand.
MeldPlan meldFromOperation(OpValue bits, Tile c) {
    if (bits & kOpeLeftChi) return {kOpeLeftChi, {c, c + 1, c + 2}, {c + 1, c + 2}};
    if (bits & kOpeMiddleChi) return {kOpeMiddleChi, {c - 1, c, c + 1}, {c - 1, c + 1}};
    if (bits & kOpeRightChi) return {kOpeRightChi, {c - 2, c - 1, c}, {c - 2, c - 1}};
    if (bits & kOpePeng) return {kOpePeng, {c, c, c}, {c, c}};
    if (bits & kOpePengGang) return {kOpePengGang, {c, c, c, c}, {c, c, c}};
    if (bits & kOpeAnGang) return {kOpeAnGang, {c, c, c, c}, {c, c, c, c}};
    // These two take one tile from the hand and make no new group, hence the empty meld.
    if (bits & kOpeManYou) return {kOpeManYou, {}, {c}};
    if (bits & kOpeBuGang) return {kOpeBuGang, {}, {c}};
    for (const OpValue win : {kOpeZiMo, kOpeHu, kOpePengGangHu})
        if (bits & win) return {win, {}, {}};
    return {};
}

Tiles meldTilesOf(OpValue bits, Tile c) {
    if (bits & (kOpeAnyChi | kOpePeng)) return meldFromOperation(bits, c).meld;
    if (bits & kOpePengGang) return {c, c, c, c};
    if (bits & kOpeAnGang) return {kHiddenTile, kHiddenTile, kHiddenTile, c};
    if (bits & kOpeBuGang) return {c, c, c, c};
    return {};
}

std::optional<std::vector<std::size_t>> assignSwap(const std::vector<SwapTile>& hand, Tiles oldValues, Tiles newValues,
                                                   const Tiles& received) {
    std::sort(oldValues.begin(), oldValues.end());
    std::sort(newValues.begin(), newValues.end());
    // What stays of the new hand once one copy of each received tile is removed. Old tiles without
    // a partner in it were given away: old 1, 1, 2, 3 and new 1, 4, 4, 5 with 4, 4, 5 received
    // keep one 1 and give 1, 2, 3.
    Tiles kept = newValues;
    for (const Tile tile : received)
        if (const auto at = std::find(kept.begin(), kept.end(), tile); at != kept.end()) kept.erase(at);
    Tiles given;
    // Pairing one to one keeps duplicates apart, so a second copy of a value counts as given when
    // just one was kept.
    std::vector<bool> paired(kept.size(), false);
    for (const Tile tile : oldValues) {
        bool found = false;
        for (std::size_t i = 0; i < kept.size() && !found; ++i)
            if (!paired[i] && kept[i] == tile) paired[i] = found = true;
        if (!found) given.push_back(tile);
    }

    std::vector<std::size_t> assigned;
    std::vector<bool> taken(hand.size(), false);
    std::vector<bool> served(given.size(), false);
    // Takes the first free hand tile of the given value; without one, nothing is marked and the
    // given tile stays unserved.
    const auto assign = [&](std::size_t g, bool raisedOnly) {
        for (std::size_t i = 0; i < hand.size(); ++i)
            if (!taken[i] && hand[i].value == given[g] && (!raisedOnly || hand[i].raised)) {
                taken[i] = served[g] = true;
                assigned.push_back(i);
                return;
            }
    };
    // Every given tile gets its try at a raised tile before any falls back to one that is not, and
    // both passes stop once there are as many tiles as were received.
    for (std::size_t g = 0; g < given.size() && assigned.size() < received.size(); ++g) assign(g, true);
    for (std::size_t g = 0; g < given.size() && assigned.size() < received.size(); ++g)
        if (!served[g]) assign(g, false);
    if (assigned.size() != received.size()) return std::nullopt;
    return assigned;
}

} // namespace mj::hand
