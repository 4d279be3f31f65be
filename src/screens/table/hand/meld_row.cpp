/*
 * Lays melds along a cursor that moves by each tile's drawn size and by a gap after each group. A
 * group's number in the row gives its places, and those give pictures, offsets and levels through
 * the layout functions. Kongs put their fourth tile over the second without moving the cursor, so
 * adding, removing or replacing it leaves later groups where they are. The operation bits of a
 * group are updated along with its tiles, because later searches go by both.
 */
#include "screens/table/hand/meld_row.h"

#include "screens/table/table_coord.h"

namespace mj {

// The cursor is not placed here, so reset or clear has to run before the first build. The
// coordinate is held by reference and must outlive the row.
MeldRow::MeldRow(DrawingBase& panel, LocalSeat seat, const SeatCardCoord& coord)
    : m_panel(panel), m_seat(seat), m_coord(coord) {}

// Moves the cursor and level alone; the groups stay, and clear is what empties them.
void MeldRow::reset() {
    m_cursor = hand::meldRowStart(m_seat, TableScreen::current());
    m_level = m_coord.extraCardLayer;
}

void MeldRow::clear() {
    for (Group& group : m_groups)
        for (Handle<Card>& tile : group.cards)
            if (tile) tile->destroy();
    m_groups.clear();
    reset();
}

// Neither moves the cursor nor stores the tile in a group: that is left to the caller. The face
// offset and scale come from `place`, which must therefore match the pictures passed in.
Card& MeldRow::addTile(Tile shown, const std::string& bgFrame, const std::string& faceFormat, int faceIndex, int place,
                       Vec2 pos, int level) {
    const hand::MeldArt art = hand::meldArt(m_seat, place);
    Card& tile = m_panel.add<Card>(shown, bgFrame, faceFormat, faceIndex);
    tile.setBgAlign(m_coord.cardAlign);
    tile.setScale(m_coord.extraCardScale);
    tile.shiftCardMove(art.faceOffset.x, art.faceOffset.y);
    tile.scaleCardTo(art.faceScale.x, art.faceScale.y);
    tile.setOriginPos(pos.x, pos.y);
    tile.setLevel(level);
    return tile;
}

void MeldRow::build(const MeldRecord& record, bool concealedKongsShown) {
    const int group = count() + 1;
    const OpValue bits = record.operateValue;
    const bool concealed = bits & kOpeAnGang;
    const bool kong = bits & kOpeAnyGang;
    Group built{bits, {}};
    Vec2 step;
    for (int k = 1; k <= 3 && k <= static_cast<int>(record.cards.size()); ++k) {
        const int place = hand::meldPlace(group, k);
        const hand::MeldArt art = hand::meldArt(m_seat, place);
        const Tile value = record.cards[static_cast<std::size_t>(k - 1)];
        // The shift is added to this tile's position and not to the cursor, so it does not build
        // up along the row.
        const Vec2 at = m_cursor + m_coord.extraToHandDiff + Vec2{art.shiftX, 0};
        Card& tile = concealed ? addTile(kHiddenTile, art.faceDownBg, {}, art.faceIndex, place, at, m_level)
                               : addTile(value, art.faceUpBg, art.faceFormat, art.faceIndex, place, at, m_level);
        // A face-down tile is created as hidden and given its recorded value afterwards, so that
        // value can be read back from the card.
        tile.setValue(value);
        if (concealed && concealedKongsShown && m_seat == SEAT_3) tile.setScale(m_coord.extraCardScale + 0.2F);
        built.cards.emplace_back(tile);
        step = hand::meldStep(m_coord, tile.getSize());
        m_cursor += step;
        stepLevel(place);
    }
    // A kong's fourth tile needs the three beneath it, as its position and size are taken from
    // them.
    if (kong && record.cards.size() == 4 && built.cards.size() == 3) {
        const int place = hand::meldPlace(group, 4);
        const hand::MeldArt art = hand::meldArt(m_seat, place);
        const Tile value = record.cards[3];
        // The cursor stands three steps past the first tile, so two steps back is the second one:
        // S + 3 - 2 = S + 1.
        const Vec2 at = m_cursor - step * 2 + hand::meldLift(m_coord, built.cards[1]->getSize()) +
                        m_coord.extraToHandDiff + Vec2{art.shiftX, 0};
        const bool faceUp = !concealed || m_seat == SEAT_1 || concealedKongsShown;
        // The level has already moved on by three tiles. For seat 2, starting at L, it is L - 3,
        // and adding 3 puts the fourth at L, above the second at L - 1.
        Card& fourth = faceUp ? addTile(value, art.faceUpBg, art.faceFormat, art.faceIndex, place, at, m_level + 3)
                              : addTile(kHiddenTile, art.faceDownBg, {}, art.faceIndex, place, at, m_level + 3);
        fourth.setValue(value);
        built.cards.emplace_back(fourth);
    }
    m_cursor += m_coord.extraCardGroupSpace;
    m_groups.push_back(std::move(built));
}

bool MeldRow::addKong(Tile value) {
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        Group& group = m_groups[g];
        // The three-tile test and the pung bit together leave out groups that already have their
        // fourth tile.
        if (!(group.operateValue & kOpePeng) || group.cards.size() != 3 || !group.cards[0] ||
            group.cards[0]->getValue() != value)
            continue;
        const Card& middle = *group.cards[1];
        const int place = hand::meldPlace(static_cast<int>(g) + 1, 4);
        const hand::MeldArt art = hand::meldArt(m_seat, place);
        // The middle tile's position already contains the cursor and shift of this place, so just
        // the lift is added.
        const Vec2 at = middle.getOriginPos() + hand::meldLift(m_coord, middle.getSize());
        group.cards.emplace_back(addTile(value, art.faceUpBg, art.faceFormat, 1, place, at, middle.getLevel()));
        // Swapping the bit lets removeAddedKong find the group and keeps addKong from matching it
        // again.
        group.operateValue = (group.operateValue & ~kOpePeng) | kOpeBuGang;
        return true;
    }
    return false;
}

bool MeldRow::removeAddedKong(Tile value) {
    for (Group& group : m_groups)
        if ((group.operateValue & hand::kRobbableKongs) && group.cards.size() == 4 && group.cards[0] &&
            group.cards[0]->getValue() == value) {
            if (group.cards[3]) group.cards[3]->destroy();
            group.cards.pop_back();
            // Back to a pung of three tiles, which addKong can extend again.
            group.operateValue = (group.operateValue & ~hand::kRobbableKongs) | kOpePeng;
            return true;
        }
    return false;
}

void MeldRow::turnConcealedUp() {
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        Group& group = m_groups[g];
        if (!(group.operateValue & kOpeAnGang) || group.cards.size() != 4 || !group.cards[1]) continue;
        // The old fourth tile is destroyed and its slot refilled, so the group keeps four entries.
        if (group.cards[3]) group.cards[3]->destroy();
        const Card& second = *group.cards[1];
        const int place = hand::meldPlace(static_cast<int>(g) + 1, 4);
        const hand::MeldArt art = hand::meldArt(m_seat, place);
        const Vec2 at = second.getOriginPos() + hand::meldLift(m_coord, second.getSize());
        group.cards[3] = addTile(second.getValue(), art.faceUpBg, art.faceFormat, 1, place, at, second.getLevel() + 3);
    }
}

} // namespace mj
