/*
 * Scores one reading of a Guobiao hand by walking a table of patterns from the most valuable down.
 * Each pattern has a test that tells how often it occurs, and a list of lesser patterns that it
 * already contains. Once a pattern is found, those lesser ones are skipped, which works only
 * because they stand later in the table. A hand that matches nothing gets the chicken hand
 * instead, and the bonuses for readiness and flowers come last.
 */
#include "standin/rules/guobiao_patterns.h"

#include <algorithm>
#include <functional>
#include <set>

namespace mj::standin {
namespace {

/// The ids under which `patternNames` lists them.
enum PatternId {
    BigFourWinds = 1,
    BigThreeDragons = 2,
    ThirteenOrphans = 7,
    LittleFourWinds = 9,
    LittleThreeDragons = 10,
    AllHonours = 11,
    FourConcealedPungs = 12,
    SevenPairs = 19,
    FullFlush = 22,
    PureStraight = 28,
    ThreeConcealedPungs = 33,
    MixedStraight = 39,
    MixedTripleChow = 41,
    ChickenHand = 43,
    LastTileDraw = 44,
    LastTileClaim = 45,
    OutWithReplacement = 46,
    RobbingTheKong = 47,
    AllPungs = 49,
    HalfFlush = 50,
    MixedShiftedChows = 51,
    AllTypes = 52,
    MeldedHand = 53,
    TwoDragonPungs = 54,
    FullyConcealed = 56,
    DragonPung = 59,
    PrevalentWind = 60,
    SeatWind = 61,
    ConcealedHand = 62,
    AllChows = 63,
    TwoConcealedPungs = 66,
    ConcealedKong = 67,
    AllSimples = 68,
    PureDoubleChow = 70,
    MixedDoubleChow = 71,
    ShortStraight = 72,
    TwoTerminalChows = 73,
    TerminalPung = 74,
    MeldedKong = 75,
    OneVoidedSuit = 76,
    NoHonours = 77,
    SelfDrawn = 81,
    Flowers = 82,
    DeclaredReady = 83,
};

// Kept out of the table because it depends on no other pattern having been found.
constexpr Fan kChickenHand{ChickenHand, 8};

using In = const Reading&;

struct Pattern {
    PatternId id;
    int value;
    // Gives a count, not just yes or no: a test that returns bool counts as 0 or 1, while two
    // concealed kongs give 2 and so score their value twice. Member functions of Reading fit here
    // as well, called on the hand.
    std::function<int(In)> occurrences;
    std::vector<PatternId> implies; ///< and these are then not counted
};

/// Chows in all three suits whose ranks rise by `step`.
bool hasChowsAcrossSuits(In hand, int step) {
    // next_permutation goes through all six orders of the suits only if it starts from the lowest
    // one, so this list must stay sorted by the enum's values. After the last order it reports
    // false, which ends the loop.
    std::array suits{Suit::Characters, Suit::Dots, Suit::Bamboo};
    do {
        for (const Tile first : hand.chows) {
            // With step 3, chows from 1, 4 and 7 in three suits make a mixed straight; with step 0
            // the three chows have equal ranks, and with step 1 they may start at 2, 3 and 4.
            if (first.suit() == suits[0] && hand.hasChow(Tile(suits[1], first.rank() + step)) &&
                hand.hasChow(Tile(suits[2], first.rank() + 2 * step))) {
                return true;
            }
        }
    } while (std::ranges::next_permutation(suits).found);
    return false;
}

/// Two chows whose lowest tiles are `distance` apart as bytes.
bool hasChowsApart(In hand, int distance) {
    return std::ranges::any_of(hand.chows, [&](Tile first) {
        // At distance 0 each chow finds itself, so a second copy is needed. At distance 3 the
        // chows 123 and 456 of one suit match, and at distance 6 the chows 123 and 789.
        return std::ranges::count(hand.chows, first + distance) > (distance == 0 ? 1 : 0);
    });
}

bool hasMixedDoubleChow(In hand) {
    // The byte distance between equal ranks of neighbouring suits. One step covers characters with
    // dots and dots with bamboo, two steps cover characters with bamboo; this relies on the suits
    // being evenly spaced from zero in that order.
    const int suitApart = Tile(Suit::Dots, 0).value();
    return hasChowsApart(hand, suitApart) || hasChowsApart(hand, 2 * suitApart);
}

/// Those of dragons and of the player's two winds score as such instead.
int terminalPungs(In hand) {
    return static_cast<int>(std::ranges::count_if(hand.pungs, [&](Tile tile) {
        // The result is a count, so pungs of 1 dots, 9 bamboo and a wind that is neither the
        // round's nor the player's score 3 in all.
        return isOrphan(tile) && tile.suit() != Suit::Dragons && tile != hand.state.prevailingWind() &&
               tile != hand.state.seatWind(hand.win.seat);
    }));
}

bool hasPungsAndPair(In hand, Suit suit, int pungs) {
    // The number must match exactly: three wind pungs with a wind pair fit the little winds, while
    // a fourth wind pung leaves no wind for the pair.
    return hand.pungsOf(suit) == pungs && hand.pair.suit() == suit;
}

bool hasAllTypes(In hand) {
    return hand.numberSuits() == 3 && hand.hasSuit(Suit::Winds) && hand.hasSuit(Suit::Dragons);
}

/// The most valuable first.
const std::vector<Pattern> kPatterns{
    {BigFourWinds,
     88,
     [](In h) { return h.pungsOf(Suit::Winds) == 4; },
     {AllPungs, PrevalentWind, SeatWind, TerminalPung}},
    {BigThreeDragons, 88, [](In h) { return h.pungsOf(Suit::Dragons) == 3; }},
    {ThirteenOrphans, 88, [](In h) { return h.shape == Shape::ThirteenOrphans; }, {AllTypes, ConcealedHand}},
    {LittleFourWinds, 64, [](In h) { return hasPungsAndPair(h, Suit::Winds, 3); }, {TerminalPung}},
    {LittleThreeDragons, 64, [](In h) { return hasPungsAndPair(h, Suit::Dragons, 2); }, {TwoDragonPungs}},
    {AllHonours, 64, [](In h) { return h.numberSuits() == 0; }, {AllPungs, TerminalPung}},
    {FourConcealedPungs, 64, [](In h) { return h.concealedPungs == 4; }, {AllPungs, ConcealedHand}},
    {SevenPairs, 24, [](In h) { return h.shape == Shape::SevenPairs; }, {ConcealedHand}},
    {FullFlush, 24, &Reading::isFullFlush, {NoHonours}},
    {PureStraight, 16, &Reading::hasStraight, {ShortStraight, TwoTerminalChows}},
    {ThreeConcealedPungs, 16, [](In h) { return h.concealedPungs == 3; }},
    {MixedStraight, 8, [](In h) { return hasChowsAcrossSuits(h, 3); }},
    {MixedTripleChow, 8, [](In h) { return hasChowsAcrossSuits(h, 0); }, {MixedDoubleChow}},
    {LastTileDraw, 8, [](In h) { return h.win.isLastTile && h.win.isSelfDrawn(); }, {SelfDrawn}},
    {LastTileClaim, 8, [](In h) { return h.win.isLastTile && h.win.kind == kOpeHu; }},
    {OutWithReplacement, 8, [](In h) { return h.win.isAfterKong && h.win.isSelfDrawn(); }, {SelfDrawn}},
    {RobbingTheKong, 8, [](In h) { return h.win.kind == kOpePengGangHu; }},
    {AllPungs, 6, &Reading::isAllPungs},
    {HalfFlush, 6, &Reading::isHalfFlush},
    {MixedShiftedChows, 6, [](In h) { return hasChowsAcrossSuits(h, 1); }},
    {AllTypes, 6, hasAllTypes},
    {MeldedHand, 6, [](In h) { return h.melds(~kOpeAnGang) == kSetsInHand && !h.win.isSelfDrawn(); }},
    {TwoDragonPungs, 6, [](In h) { return h.pungsOf(Suit::Dragons) == 2; }},
    {FullyConcealed, 4, [](In h) { return h.isConcealed() && h.win.isSelfDrawn(); }, {ConcealedHand, SelfDrawn}},
    {DragonPung, 2, [](In h) { return h.pungsOf(Suit::Dragons) == 1; }},
    {PrevalentWind, 2, [](In h) { return h.hasPung(h.state.prevailingWind()); }},
    {SeatWind, 2, [](In h) { return h.hasPung(h.state.seatWind(h.win.seat)); }},
    {ConcealedHand, 2, &Reading::isConcealed},
    {AllChows, 2, [](In h) { return std::ssize(h.chows) == kSetsInHand && h.pair.isNumber(); }, {NoHonours}},
    {TwoConcealedPungs, 2, [](In h) { return h.concealedPungs == 2; }},
    {ConcealedKong, 2, [](In h) { return h.melds(kOpeAnGang); }},
    {AllSimples, 2, [](In h) { return std::ranges::none_of(h.tiles, isOrphan); }, {NoHonours}},
    {PureDoubleChow, 1, [](In h) { return hasChowsApart(h, 0); }},
    {MixedDoubleChow, 1, hasMixedDoubleChow},
    {ShortStraight, 1, [](In h) { return hasChowsApart(h, 3); }},
    {TwoTerminalChows, 1, [](In h) { return hasChowsApart(h, 6); }},
    {TerminalPung, 1, terminalPungs},
    {MeldedKong, 1, [](In h) { return h.melds(kOpePengGang | kOpeBuGang); }},
    {OneVoidedSuit, 1, [](In h) { return h.numberSuits() == 2; }},
    {NoHonours, 1, [](In h) { return !h.hasHonours(); }},
    {SelfDrawn, 1, [](In h) { return h.win.isSelfDrawn(); }},
};

} // namespace

Score guobiaoScore(const Reading& hand) {
    Score score;
    std::set<PatternId> implied;
    for (const Pattern& pattern : kPatterns) {
        // An implied pattern is not even tested. With FullyConcealed found for 4, ConcealedHand
        // and SelfDrawn are passed over and do not add their 2 and 1.
        const int occurrences = implied.contains(pattern.id) ? 0 : pattern.occurrences(hand);
        if (occurrences == 0) continue;
        score.add({pattern.id, pattern.value * occurrences});
        // Only a pattern that scored passes its list on. A new entry must therefore stand above
        // everything it implies, or the lesser pattern will already have been added.
        implied.insert(pattern.implies.begin(), pattern.implies.end());
    }
    // This has to be checked before the bonuses, which would fill the list and hide that no
    // pattern was found. A chicken hand with readiness declared and three flowers comes to 8 + 1 +
    // 3 = 12.
    if (score.fans.empty()) score.add(kChickenHand);

    // Bonuses, which a chicken hand may have too.
    if (hand.seat().isTing) score.add({DeclaredReady, 1});
    if (!hand.seat().flowers.empty()) score.add({Flowers, static_cast<int>(hand.seat().flowers.size())});
    return score;
}

} // namespace mj::standin
