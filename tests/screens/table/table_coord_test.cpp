/*
 * Checks the geometry of the pair of ready buttons against the ready marks of the three other
 * seats, at seven screen widths from 1280 to 1920 and a height of 720. Nothing is drawn: the
 * layout gives centres and sizes, and the test builds rectangles from them and looks for overlaps.
 */
#include "screens/table/table_coord.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

/// The ready mark's picture.
constexpr Size kMark{58, 68};

TEST(ReadyButtons, ThePairKeepsClearOfTheOtherSeatsReadyMarksOnEveryWidth) {
    for (const float width : {1280.0F, 1366.0F, 1455.0F, 1456.0F, 1500.0F, 1560.0F, 1920.0F}) {
        const TableScreen screen{width, 720};
        const ReadyButtons pair = RoomCoord::readyButtons(kMark, screen);
        const Size size = pair.size;
        // pair.pos is the middle of the pair, and apart is the distance from it to the inner edge
        // of either button, so the gap between the two is twice apart.
        const Rect change{pair.pos.x - pair.apart - size.width, pair.pos.y - size.height / 2, size.width, size.height};
        const Rect ready{pair.pos.x + pair.apart, pair.pos.y - size.height / 2, size.width, size.height};
        EXPECT_FLOAT_EQ(pair.pos.x, screen.cx()) << width;
        // Still a button that holds its text, "去高倍场" at the widest.
        EXPECT_GE(size.width, 4 * pair.textSize + 20) << width;
        EXPECT_LE(size.width, 200) << width;
        EXPECT_GE(size.height, 56) << width;
        EXPECT_GE(pair.textSize, 24) << width;
        for (const LocalSeat seat : {SEAT_2, SEAT_3, SEAT_4}) {
            const Vec2 at = RoomCoord::of(seat, screen).readyViewPos;
            const Rect mark{at.x - kMark.width / 2, at.y - kMark.height / 2, kMark.width, kMark.height};
            for (const Rect& button : {change, ready})
                EXPECT_TRUE(button.intersection(mark).empty()) << width << ": the mark of seat " << seat.value;
        }
    }
    // Full size where the side marks leave room for it.
    EXPECT_EQ(RoomCoord::readyButtons(kMark, {1560, 720}).size, (Size{200, 80}));
}

} // namespace
} // namespace mj
