/*
 * Lays discards at a river cursor and keeps the cursor from before the newest one, which lets a
 * claim undo exactly one step. A discard is laid with lay, named through setNewest and then flown
 * in by flyFrom; the tile sits at its final place from the start and the flight merely displaces
 * it for a while. Tiles never named newest can be neither flown nor taken back.
 */
#include "screens/table/hand/river_tiles.h"

#include "model/sound/game_sound.h"

#include <algorithm>

namespace mj {
namespace {

constexpr int kFlightMoveSlot = 1001;
constexpr int kFlightScaleSlot = 1003;
constexpr int kFlightLevel = 35;
constexpr Millis kFlightTime = 250ms;
constexpr float kPointerRise = 45;

} // namespace

RiverTiles::RiverTiles(DrawingBase& panel, LocalSeat seat, const SeatCardCoord& coord)
    : m_panel(panel), m_seat(seat), m_coord(coord) {
    reset();
}

void RiverTiles::reset() {
    m_cursor = hand::riverStart(m_seat, m_coord);
    m_lastCursor = m_cursor;
}

void RiverTiles::clear() {
    for (Handle<Card>& tile : m_tiles)
        if (tile) tile->destroy();
    m_tiles.clear();
    m_newest = {};
    reset();
}

// Tiles that no longer exist are skipped, so the result can be shorter than the river's count. The
// pointers carry no ownership.
std::vector<Card*> RiverTiles::tiles() const {
    std::vector<Card*> raw;
    for (const Handle<Card>& tile : m_tiles)
        if (tile) raw.push_back(tile.get());
    return raw;
}

Card& RiverTiles::lay(Tile value, OutCardState state) {
    // The count before this tile chooses its slot, and advanceRiver below gets the count including
    // it.
    const int count = static_cast<int>(m_tiles.size());
    const hand::RiverSlot slot = hand::riverSlot(m_seat, m_coord, m_cursor, count);
    Card& tile = m_panel.add<Card>(value, slot.bgFrame, m_coord.outCardImage, slot.faceIndex);
    tile.setBgAlign(m_coord.cardAlign);
    tile.setOriginPos(slot.pos.x, slot.pos.y);
    tile.setLevel(slot.level);
    if (state == OutCardState::Won) tile.setHuColor();
    m_tiles.emplace_back(tile);
    tile.shiftCardMove(slot.faceOffset.x, slot.faceOffset.y);
    tile.scaleCardTo(slot.faceScale.x, slot.faceScale.y);
    m_lastCursor = m_cursor;
    hand::advanceRiver(m_seat, m_coord, m_cursor, count + 1, tile.getSize());
    return tile;
}

// Without a newest tile nothing happens and `landed` is not called. Otherwise `landed` must hold a
// function, as it is called unchecked.
void RiverTiles::flyFrom(const Card& handTile, std::function<void(Vec2 pointer)> landed) {
    if (!m_newest) return;
    Card& river = *m_newest;
    const Vec2 from = handTile.getPos() - river.getPos();
    // The flight starts at the hand tile's width and shrinks to 1: 82 against 41 starts at 2. The
    // floor of 1 avoids dividing by zero.
    const float ratio = handTile.getSize().width / std::max(1.0F, river.getSize().width);
    const bool side = m_seat.value % 2 == 0;
    // The axes ease in opposite ways, which bends the path instead of drawing a straight line.
    const Ease xEase = side ? Ease::SinOut : Ease::SinIn;
    const Ease yEase = side ? Ease::SinIn : Ease::SinOut;
    // Read before the own tile is raised for the flight, so that landing can put it back.
    const int level = river.getLevel();
    if (m_seat == SEAT_1) river.setLevel(kFlightLevel);
    river.addPropTranslatePath(kFlightMoveSlot, easedCurve(from.x, 0, xEase), easedCurve(from.y, 0, yEase),
                               {kFlightTime});
    river.addPropScale(kFlightScaleSlot, ratio, 1, {kFlightTime})
        .setEvent([&river, level, side, landed = std::move(landed)] {
            river.removeProp(kFlightMoveSlot);
            river.removeProp(kFlightScaleSlot);
            river.setLevel(level);
            const Vec2 face = river.getImgPos();
            const float right = side ? river.getImgSize().width / 8 : 0;
            landed({face.x + right, face.y - kPointerRise});
            kEffectPlayer->play(Effects::AudioCardOut);
        });
}

bool RiverTiles::takeBack(OpValue bits, Tile value, bool bloodFlow) {
    // The saved cursor belongs to the last tile laid, so the newest must also be the last in the
    // list.
    if (!m_newest || m_tiles.empty() || m_tiles.back().get() != m_newest.get() || m_newest->getValue() != value)
        return false;
    OpValue claims = kOpePeng | kOpeAnyChi | kOpePengGang;
    if (!bloodFlow) claims |= kOpeHu;
    if (!(bits & claims)) return false;
    m_cursor = m_lastCursor;
    m_cursor.lineNum = hand::riverCapacity(m_cursor.line);
    m_newest->destroy();
    m_tiles.pop_back();
    return true;
}

} // namespace mj
