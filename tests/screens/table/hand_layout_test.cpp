/*
 * Pins the arithmetic that places tiles on a 1280 by 720 table: rows of melds and hand, the
 * discard river, the pictures for each place, the sort order and the tiles an operation uses. The
 * river is walked with a cursor: riverStart makes it, riverSlot reads the place of the next tile
 * and advanceRiver moves it on. The expected values are literal coordinates, levels and picture
 * names, so a change to the layout shows up here.
 */
#include "screens/table/hand/hand_layout.h"

#include <gmock/gmock.h>

namespace mj::hand {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

MATCHER_P2(At, x, y, "") {
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

const TableScreen kScreen{1280, 720};

TEST(HandLayout, RowsStartWhereAFullRowIsCentred) {
    const Vec2 melds[] = {{104.458F, 665}, {1020, 486}, {880.98F, 125}, {75.5F, 149}};
    // With no melds the hand lies at a fixed offset from the meld start: seat 1 adds (10, 8),
    // giving 114.458 and 673, and seat 2 adds (120, -30), giving 1140 and 456.
    const Vec2 hands[] = {{114.458F, 673}, {1140, 456}, {870.98F, 125}, {195.5F, 139}};
    for (const LocalSeat seat : kLocalSeats) {
        const Vec2 meld = meldRowStart(seat, kScreen);
        EXPECT_THAT(meld, At(melds[seat.index()].x, melds[seat.index()].y)) << seat.value;
        EXPECT_THAT(handStart(seat, CardPanelCoord::of(seat, kScreen), meld, 0),
                    At(hands[seat.index()].x, hands[seat.index()].y))
            << seat.value;
    }
    // The side seats' hands move along the row as melds are added.
    const SeatCardCoord right = CardPanelCoord::of(SEAT_2, kScreen);
    EXPECT_FLOAT_EQ(handStart(SEAT_2, right, {0, 0}, 1).x, 95);
    EXPECT_FLOAT_EQ(handStart(SEAT_2, right, {0, 0}, 4).x, 15);
    // Six melds give 120 again, the same offset as none (1140 - 1020 above), so the shift to the
    // left seen for 1 and 4 must not go on at such a count.
    EXPECT_FLOAT_EQ(handStart(SEAT_2, right, {0, 0}, 6).x, 120);
}

TEST(HandLayout, RiverLinesStartAsTheTableShows) {
    const Vec2 starts[4][4] = {
        {{400.8F, 545}, {451.4F, 502.08F}, {502, 462.16F}, {543.6F, 416.24F}},
        {{959, 433.95F}, {919.52F, 410.85F}, {879.04F, 387.75F}, {838.56F, 364.65F}},
        {{789.16F, 179}, {753.68F, 207.42F}, {716.2F, 240.84F}, {675.72F, 263.26F}},
        {{190, 216.05F}, {252.56F, 239.15F}, {313.12F, 262.25F}, {377.68F, 285.35F}},
    };
    for (const LocalSeat seat : kLocalSeats)
        for (int line = 1; line <= 4; ++line)
            EXPECT_THAT(riverLineStart(seat, CardPanelCoord::of(seat, kScreen), line),
                        At(starts[seat.index()][line - 1].x, starts[seat.index()][line - 1].y))
                << seat.value << " line " << line;
}

/// The levels of a seat's first 28 discards, with tiles the size of the nominal ones.
std::vector<int> riverLevels(LocalSeat seat) {
    const SeatCardCoord coord = CardPanelCoord::of(seat, kScreen);
    RiverCursor cursor = riverStart(seat, coord);
    std::vector<int> levels;
    for (int count = 0; count < 28; ++count) {
        // The slot is read before the cursor moves on, and advanceRiver takes the number of tiles
        // already laid, hence count + 1. With the calls swapped, each entry would describe the
        // place after the tile's own.
        levels.push_back(riverSlot(seat, coord, cursor, count).level);
        advanceRiver(seat, coord, cursor, count + 1, {56, 74});
    }
    return levels;
}

TEST(HandLayout, RiverTilesStackSoThatNearerOnesCover) {
    // The lines hold 10, 8, 6 and 4 tiles. Seat 1's later lines lie higher up the screen (y 545,
    // 502, 462, 416), so they start at lower levels: 30, 19, 10, 3. Within the first line the
    // levels climb to 35 at the sixth tile and then fall.
    EXPECT_THAT(riverLevels(SEAT_1), ElementsAre(30, 31, 32, 33, 34, 35, 34, 33, 32, 31, 19, 20, 21, 22, 23, 22, 21, 20,
                                                 10, 11, 12, 13, 12, 11, 3, 4, 5, 4));
    EXPECT_THAT(riverLevels(SEAT_2), ElementsAre(30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 33, 32, 31, 30, 29, 28, 27, 26,
                                                 36, 35, 34, 33, 32, 31, 39, 38, 37, 36));
    EXPECT_THAT(riverLevels(SEAT_4), ElementsAre(30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 42, 42, 42, 42, 42, 42, 42, 42,
                                                 52, 52, 52, 52, 52, 52, 60, 60, 60, 60));
}

TEST(HandLayout, RiverArtFollowsLineAndPlaceAndStaysWithinTheFramesPastTheFourthLine) {
    const SeatCardCoord top = CardPanelCoord::of(SEAT_3, kScreen);
    RiverCursor cursor = riverStart(SEAT_3, top);
    RiverSlot first = riverSlot(SEAT_3, top, cursor, 0);
    EXPECT_EQ(first.bgFrame, "oppo_out_bg_1-1.png");
    EXPECT_EQ(first.faceIndex, 10);

    const SeatCardCoord near = CardPanelCoord::of(SEAT_1, kScreen);
    cursor = riverStart(SEAT_1, near);
    RiverSlot slot;
    for (int count = 0; count < 45; ++count) {
        slot = riverSlot(SEAT_1, near, cursor, count);
        EXPECT_LE(slot.faceIndex, 10) << count;
        EXPECT_NE(slot.faceIndex, 6) << count;
        // The count starts at zero, so 10 is the eleventh tile, the first after a full line of
        // ten.
        if (count == 10) {
            EXPECT_EQ(slot.bgFrame, "my_out_bg_2-1.png");
        }
        advanceRiver(SEAT_1, near, cursor, count + 1, {56, 74});
    }
    EXPECT_EQ(cursor.line, 6);
    EXPECT_EQ(slot.bgFrame, "my_out_bg_4-11.png");
    EXPECT_EQ(riverNeed(4), 28);
}

TEST(HandLayout, MeldArtOfTheTopSeatAndItsFourteenthPlace) {
    EXPECT_EQ(meldArt(SEAT_3, meldPlace(1, 1)).faceUpBg, "oppo_out_bg_1-1.png");
    EXPECT_EQ(meldArt(SEAT_3, meldPlace(1, 3)).faceIndex, 10);
    // A kong's fourth tile gets the middle place, 2, not one of its own. A meld thus takes three
    // places, and four melds end at 12.
    EXPECT_EQ(meldPlace(1, 4), 2);
    EXPECT_EQ(meldArt(SEAT_3, meldPlace(1, 4)).faceIndex, 11);
    // Four melds and two laid-down tiles reach the fourteenth place, which has a face of its own.
    const LaidDownSlot last = laidDownSlot(2, 4);
    EXPECT_EQ(meldPlace(last.group, last.slot), 14);
    // Places 2 and 3 have faces 11 and 10, which is 13 less the place; at 14 that would give -1,
    // so the 0 has to be a special case.
    EXPECT_EQ(meldArt(SEAT_3, 14).faceIndex, 0);
    EXPECT_EQ(meldArt(SEAT_2, 14).faceUpBg, "right_extra_bg_12.png");
    EXPECT_EQ(meldArt(SEAT_4, 1).faceFormat, "little_extra_left_%d_0x%02x.png");
}

// The order consists of positions in the hand, not tiles, so duplicates survive. The outed list
// may be shorter than the hand; tiles past its end count as not discarded.
Tiles sorted(const Tiles& hand, const SortRules& rules, const std::vector<bool>& outed = {}) {
    std::vector<SortKey> keys;
    for (std::size_t i = 0; i < hand.size(); ++i) keys.push_back({hand[i], i < outed.size() && outed[i]});
    Tiles result;
    for (const std::size_t i : sortOrder(keys, rules)) result.push_back(hand[i]);
    return result;
}

TEST(HandLayout, SortsByRuleSet) {
    const SortRules plain{.gameType = GameType::GBMJ};
    EXPECT_EQ(sorted({Tile(0x13), Tile(0x02), Tile(0x41), Tile(0x02)}, plain),
              (Tiles{Tile(0x02), Tile(0x02), Tile(0x13), Tile(0x41)}));
    // A tile discarded but not yet confirmed goes to the end.
    EXPECT_EQ(sorted({Tile(0x01), Tile(0x05), Tile(0x03)}, plain, {true, false, false}),
              (Tiles{Tile(0x03), Tile(0x05), Tile(0x01)}));

    const SortRules wuhan{.gameType = GameType::WHMJ,
                          .isLaiZi = [](Tile t) { return t == Tile(0x05) || t == kRedDragon || t == kGreenDragon; }};
    // The plain order puts 0x41 last; here 0x41 and 0x42 lead, the wildcard 0x05 follows, and the
    // others come after it in rising order.
    EXPECT_EQ(sorted({Tile(0x03), Tile(0x42), Tile(0x05), Tile(0x41), Tile(0x27)}, wuhan),
              (Tiles{Tile(0x41), Tile(0x42), Tile(0x05), Tile(0x03), Tile(0x27)}));

    const SortRules sichuan{.gameType = GameType::SCXZMJ, .lack = DingQueType::TONG};
    // The lacked suit goes last whatever its value, so 0x11 and 0x13 end up behind 0x25.
    EXPECT_EQ(sorted({Tile(0x13), Tile(0x02), Tile(0x11), Tile(0x25)}, sichuan),
              (Tiles{Tile(0x02), Tile(0x25), Tile(0x11), Tile(0x13)}));
}

TEST(HandLayout, OperationsTakeTheirTiles) {
    struct Case {
        OpValue bits;
        Tiles meld;
        Tiles taken;
    };
    const Tile c{0x13};
    // A claimed tile does not come from the hand, so a middle chow of 0x13 takes only 0x12 and
    // 0x14. A concealed kong takes all four, an added kong takes one and starts no new meld. Where
    // both the pung and kong bits are set, the pung is made.
    const Case cases[] = {
        {kOpeMiddleChi, {Tile(0x12), c, Tile(0x14)}, {Tile(0x12), Tile(0x14)}},
        {kOpeRightChi, {Tile(0x11), Tile(0x12), c}, {Tile(0x11), Tile(0x12)}},
        {kOpePeng | kOpePengGang, {c, c, c}, {c, c}},
        {kOpePengGang, {c, c, c, c}, {c, c, c}},
        {kOpeAnGang, {c, c, c, c}, {c, c, c, c}},
        {kOpeBuGang, {}, {c}},
        {kOpeTing, {}, {}},
    };
    for (const Case& each : cases) {
        const MeldPlan plan = meldFromOperation(each.bits, c);
        EXPECT_EQ(plan.meld, each.meld) << each.bits;
        EXPECT_EQ(plan.taken, each.taken) << each.bits;
    }
    EXPECT_EQ(meldFromOperation(kOpeTing, c).bit, kOpeCancel);
    EXPECT_EQ(meldTilesOf(kOpeAnGang, Tile(0x27)), (Tiles{kHiddenTile, kHiddenTile, kHiddenTile, Tile(0x27)}));
}

TEST(HandLayout, SwapAssignsReceivedTilesToGivenOnes) {
    // The old hand less the next one leaves 0x11, 0x11 and 0x15 as the tiles given, one for each
    // received tile. The two equal tiles must be matched to different positions, 0 and 1.
    const Tiles old = {Tile(0x11), Tile(0x11), Tile(0x15), Tile(0x21)};
    const Tiles received = {Tile(0x23), Tile(0x24), Tile(0x29)};
    const Tiles next = {Tile(0x21), Tile(0x23), Tile(0x24), Tile(0x29)};
    std::vector<SwapTile> hand = {{Tile(0x11), true}, {Tile(0x11), true}, {Tile(0x15), true}, {Tile(0x21), false}};
    EXPECT_THAT(*assignSwap(hand, old, next, received), ElementsAre(0, 1, 2));
    // Lowered while waiting: the second pass still finds them.
    for (SwapTile& tile : hand) tile.raised = false;
    EXPECT_THAT(*assignSwap(hand, old, next, received), ElementsAre(0, 1, 2));
    // A reply that cannot be matched is not animated.
    hand[2].value = Tile(0x16);
    EXPECT_FALSE(assignSwap(hand, old, next, received));
}

} // namespace
} // namespace mj::hand
