/*
 * Turns a won hand into every reading that the rule sets can score. The melds are the same in all
 * of them and are gathered first; each arrangement of the concealed tiles into sets then gives one
 * reading, followed by the special shapes. Rule sets keep the earlier of two equal scores, so this
 * order matters.
 */
#include "standin/rules/reading.h"

#include <algorithm>

namespace mj::standin {
namespace {

int countOf(const auto& list, auto test) {
    return static_cast<int>(std::ranges::count_if(list, test));
}

Reading withSets(Reading reading, const Arrangement& sets) {
    const Tile won = reading.win.tile;
    const bool completesChow = countOf(sets.chows, [&](Tile lowest) { return won >= lowest && won <= lowest + 2; }) > 0;
    // A pung that another's tile completed is not concealed.
    const bool opensPung = !reading.win.isSelfDrawn() && !completesChow && contains(sets.pungs, won);

    reading.pair = sets.pair;
    // Three pungs in hand, one of them completed by a discard, and a concealed kong give 3 - 1 + 1
    // = 3.
    reading.concealedPungs = static_cast<int>(sets.pungs.size()) - (opensPung ? 1 : 0) + reading.melds(kOpeAnGang);
    reading.chows.insert(reading.chows.end(), sets.chows.begin(), sets.chows.end());
    reading.pungs.insert(reading.pungs.end(), sets.pungs.begin(), sets.pungs.end());
    return reading;
}

} // namespace

bool Reading::hasChow(Tile lowest) const {
    return contains(chows, lowest);
}

bool Reading::hasPung(Tile tile) const {
    return contains(pungs, tile);
}

int Reading::pungsOf(Suit suit) const {
    return countOf(pungs, [&](Tile tile) { return tile.suit() == suit; });
}

int Reading::melds(OpValue kinds) const {
    // Kinds are bits, so several can be asked for at once.
    return countOf(seat().melds, [&](const Meld& meld) { return (meld.kind & kinds) != 0; });
}

bool Reading::hasSuit(Suit suit) const {
    return countOf(tiles, [&](Tile tile) { return tile.suit() == suit; }) > 0;
}

int Reading::numberSuits() const {
    return hasSuit(Suit::Characters) + hasSuit(Suit::Dots) + hasSuit(Suit::Bamboo);
}

bool Reading::hasStraight() const {
    // Needs the chows 123, 456 and 789 of one suit.
    return countOf(chows, [&](Tile first) { return first.rank() == 1 && hasChow(first + 3) && hasChow(first + 6); }) >
           0;
}

std::vector<Reading> readings(const HandState& state, const Win& win, const TileCounts& concealed) {
    Reading melded{state, win};
    TileCounts all = concealed;
    for (const Meld& meld : melded.seat().melds) {
        const Tiles tiles = meld.tiles();
        ((meld.kind & kOpeAnyChi) ? melded.chows : melded.pungs).push_back(tiles.front());
        for (const Tile tile : tiles) all.add(tile);
    }
    melded.tiles = all.kinds();

    std::vector<Reading> found;
    for (const Arrangement& sets : arrangements(concealed)) found.push_back(withSets(melded, sets));
    if (missingForSevenPairs(concealed) == 0) found.emplace_back(melded).shape = Shape::SevenPairs;
    if (missingForThirteenOrphans(concealed) == 0) found.emplace_back(melded).shape = Shape::ThirteenOrphans;
    return found;
}

} // namespace mj::standin
