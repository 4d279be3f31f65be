#include "screens/table/table_coord.h"

#include "engine/screen_metrics.h"

#include <algorithm>
#include <cmath>

namespace mj {
namespace {

/// How far above the screen's middle the side seats' large discards stand: clear above the row of the player's offer,
/// which comes while such a discard shows.
constexpr float kSideBigOutLift = 75;
/// How far above the screen's middle the top seat's large discard stands: just below that seat's standing tiles, and
/// above the clock's count.
constexpr float kTopBigOutLift = 108;

} // namespace

TableScreen TableScreen::current() {
    return {display::width(), display::height()};
}

namespace CardPanelCoord {

SeatCardCoord of(LocalSeat seat, const TableScreen& s) {
    SeatCardCoord c;
    switch (seat.value) {
    case 1:
        c = {.cardAlign = kAlignBottomLeft,
             .handCardBg = "my_hand_bg.png",
             .handCardImage = "my_hand_%d_0x%02x.png",
             .extraCardBg = "my_extra_bg.png",
             .extraCardImage = "my_hand_%d_0x%02x.png",
             .extraAnGangImage = "my_extra_an.png",
             .outCardBg = "my_out_bg_%d-%d.png",
             .outCardImage = "little_%d_0x%02x.png",
             .handCardDiff = {0.933F, 0},
             .addCardDiff = {20, 0},
             .handToExtraDiff = {10, 8},
             .extraHandCardDiff = {0, 0},
             .extraToHandDiff = {0, 0},
             .extraCardDiff = {0.915F, 0},
             .extraGangDiff = {0, -0.2F},
             .extraCardGroupSpace = {10, 0},
             .outCardDiff = {0.85F, 0},
             .outCardLineDiff = {0, -0.58F},
             .handCardLayer = 40,
             .extraCardLayer = 1,
             .extraCardStartPos = {s.left() + 100, s.bottom() - 55},
             .outCardStartPos = {s.cx(), s.bottom() - 175},
             .tingIconPos = {s.cx(), s.bottom() - 120},
             .bigOutCardPos = {s.width / 2, s.cy() + 100}};
        break;
    case 2:
        c = {.handCardBg = "right_hand_1.png",
             .handCardImage = "little_%d_0x%02x.png",
             .extraCardBg = "right_extra_bg_%d.png",
             .extraCardImage = "little_extra_right_%d_0x%02x.png",
             .extraAnGangImage = "right_extra_an_%d.png",
             .outCardBg = "right_out_bg_%d-%d.png",
             .outCardImage = "little_right_%d_0x%02x.png",
             .handCardDiff = {-0.145F, -0.3F},
             .addCardDiff = {-5, -15},
             .handToExtraDiff = {0, -30},
             .extraHandCardDiff = {-6, -10},
             .extraToHandDiff = {0, 0},
             .extraCardDiff = {0, -0.43F},
             .extraGangDiff = {0, -0.3F},
             .extraCardGroupSpace = {0, -4},
             .outCardDiff = {0, -0.42F},
             .outCardLineDiff = {-0.88F, 0},
             .handCardLayer = 1,
             .extraCardLayer = 20,
             .extraCardStartPos = {s.right() - 260, s.bottom() - 230},
             .outCardStartPos = {s.right() - 320, s.cy() - 10},
             .tingIconPos = {s.right() - 170, s.cy()},
             .bigOutCardPos = {s.width * 3 / 4, s.cy() - kSideBigOutLift}};
        break;
    case 3:
        c = {.handCardBg = "oppo_hand_1.png",
             .handCardImage = "little_%d_0x%02x.png",
             .extraCardBg = "oppo_out_bg_1-%d.png",
             .extraCardImage = "little_%d_0x%02x.png",
             .extraAnGangImage = "oppo_extra_an_%d.png",
             .outCardBg = "oppo_out_bg_%d-%d.png",
             .outCardImage = "little_%d_0x%02x.png",
             .handCardDiff = {-0.68F, 0},
             .addCardDiff = {-15, 0},
             .handToExtraDiff = {-10, 0},
             .extraHandCardDiff = {-10, 0},
             .extraToHandDiff = {0, 20},
             .extraCardDiff = {-0.83F, 0},
             .extraGangDiff = {0.05F, -0.3F},
             .extraCardGroupSpace = {-10, 0},
             .outCardDiff = {-0.88F, 0},
             .outCardLineDiff = {0, 0.49F},
             .handCardLayer = 1,
             .extraCardLayer = 1,
             .extraCardStartPos = {s.right() - 320, (s.top() + 125) * s.yScale()},
             .outCardStartPos = {s.cx(), (s.top() + 178) * s.yScale()},
             .tingIconPos = {s.cx(), (s.top() + 160) * s.yScale()},
             .bigOutCardPos = {s.width / 2, s.cy() - kTopBigOutLift}};
        break;
    default:
        c = {.handCardBg = "left_hand_1.png",
             .handCardImage = "little_%d_0x%02x.png",
             .extraCardBg = "left_extra_bg_%d.png",
             .extraCardImage = "little_extra_left_%d_0x%02x.png",
             .extraAnGangImage = "left_extra_an_%d.png",
             .outCardBg = "left_out_bg_%d-%d.png",
             .outCardImage = "little_left_%d_0x%02x.png",
             .handCardDiff = {-0.145F, 0.3F},
             .addCardDiff = {-5, 15},
             .handToExtraDiff = {0, -10},
             .extraHandCardDiff = {0, 10},
             .extraToHandDiff = {20, 0},
             .extraCardDiff = {0, 0.43F},
             .extraGangDiff = {0, -0.3F},
             .extraCardGroupSpace = {-2, 4},
             .extraCardStartDiff = {0, -70},
             .outCardDiff = {0, 0.42F},
             .outCardLineDiff = {1.36F, 0},
             .handCardLayer = 2,
             .extraCardLayer = 1,
             .extraCardStartPos = {s.left() + 70, s.top() + 170},
             .outCardStartPos = {s.left() + 190, s.cy() - 20},
             .tingIconPos = {s.left() + 170, s.cy()},
             .bigOutCardPos = {s.width / 4, s.cy() - kSideBigOutLift}};
        break;
    }
    return c;
}

} // namespace CardPanelCoord

namespace RoomCoord {
namespace {

/// A blood-flow seat's count of wins keeps clear of every seat's large discard, of the clock and of the rivers of a
/// hand that has run late, down to a 1280-wide screen: the player's stands left of his large discard above his
/// river's second row; the right seat's between the clock and its river, below its large discard; the left seat's
/// above its large discard, left of the top seat's river; the top seat's between its coins and its standing tiles.
constexpr Vec2 kHuViewAside{160, 96};
constexpr float kMyHuViewLift = 20;
constexpr float kRightHuViewX = 188;
constexpr float kLeftHuViewX = 295;
constexpr float kTopHuViewY = 108;

/// The player's buttons at their full size, with their text.
constexpr Size kReadyButtonSize{200, 80};
constexpr int kReadyTextSize = 36;
/// From the screen's middle to either button's inner edge, where the top seat's mark is not in between.
constexpr float kReadyButtonsApart = 15;
/// What the buttons keep clear of a ready mark.
constexpr float kMarkClearance = 4;
/// The buttons' height where they stand between the top seat's ready mark and the top of the player's river.
constexpr float kLowReadyButtonHeight = 56;

/// The winner's button, low enough to stand in the player's bar below his standing tiles, at its right end.
constexpr Size kWinnerChangeButtonSize{160, 42};
constexpr int kWinnerChangeTextSize = 26;
constexpr Vec2 kWinnerChangeButtonInset{24, 3};

} // namespace

SeatRoomCoord of(LocalSeat seat, const TableScreen& s) {
    const float l = s.left(), r = s.right(), t = s.top(), b = s.bottom(), cx = s.cx(), cy = s.cy(), ys = s.yScale();
    switch (seat.value) {
    case 1:
        return {.userReadyPos = {cx, b - 95},
                .readyViewPos = {cx, b - 200},
                .gameHeadPos = {cx, b},
                .gameHeadRatio = {0.5F, 0.5F},
                .userGamePos = {l + 100, b - 100},
                .opAnimPos = {cx, b - 300},
                .aiBtnPos = {cx, b - 300},
                .guaFengAnimPos = {cx - 300, b - 400},
                .xiaYuAnimPos = {cx - 180, b - 380},
                .chaAnimPos = {cx, cy + 175},
                .queViewPos = {cx, b - 300},
                .xzHuIconPos = {cx, b - 275},
                .huViewPos = {cx - kHuViewAside.x, b - 288 * ys - kMyHuViewLift},
                .playerLevel = 4,
                .userPanelLayer = 4,
                .cardPanelLayer = 3,
                .zhuangLayer = 5,
                .playerLayer = 4};
    case 2:
        return {.userReadyPos = {r - 260, cy},
                .readyViewPos = {r - 460, cy + 10},
                .gameHeadPos = {r, cy},
                .gameHeadRatio = {-1, -1.5F},
                .userGamePos = {r - 100, t + 150},
                .opAnimPos = {r - 300, cy - 45},
                .aiBtnPos = {r - 300, cy},
                .guaFengAnimPos = {cx + 60, cy - 200},
                .xiaYuAnimPos = {cx + 220, cy - 200},
                .chaAnimPos = {cx + 385, cy},
                .queViewPos = {cx + 350, cy},
                .xzHuIconPos = {cx + 350, cy - 35},
                .huViewPos = {cx + kRightHuViewX, cy - kSideBigOutLift + kHuViewAside.y},
                .playerLevel = 3,
                .userPanelLayer = 3,
                .cardPanelLayer = 2,
                .zhuangLayer = 3,
                .playerLayer = 2};
    case 3:
        return {.userReadyPos = {cx, t + 200},
                .readyViewPos = {cx, t + 290},
                .gameHeadPos = {cx, t + 30},
                .gameHeadRatio = {-0.5F, 0},
                .userGamePos = {l + 150, (t + 100) * ys},
                .opAnimPos = {cx, (t + 150) * ys},
                .aiBtnPos = {cx, (t + 170) * ys},
                .guaFengAnimPos = {cx - 300, t},
                .xiaYuAnimPos = {cx - 180, t + 80},
                .chaAnimPos = {cx, cy - 175},
                .queViewPos = {cx, (t + 230) * ys},
                .xzHuIconPos = {cx, t + 230},
                .huViewPos = {cx + kHuViewAside.x, (t + kTopHuViewY) * ys},
                .playerLevel = 2,
                .userPanelLayer = 3,
                .cardPanelLayer = 2,
                .zhuangLayer = 3,
                .playerLayer = 2};
    default:
        return {.userReadyPos = {l + 260, cy},
                .readyViewPos = {l + 460, cy + 10},
                .gameHeadPos = {l, cy},
                .gameHeadRatio = {0, -1.5F},
                .userGamePos = {l + 100, t + 200},
                .opAnimPos = {l + 300, cy - 45},
                .aiBtnPos = {l + 300, cy},
                .guaFengAnimPos = {l, cy - 200},
                .xiaYuAnimPos = {l + 50, cy - 200},
                .chaAnimPos = {cx - 385, cy},
                .queViewPos = {cx - 350, cy},
                .xzHuIconPos = {cx - 350, cy - 35},
                .huViewPos = {cx - kLeftHuViewX, cy - kSideBigOutLift - kHuViewAside.y},
                .playerLevel = 1,
                .userPanelLayer = 3,
                .cardPanelLayer = 2,
                .zhuangLayer = 3,
                .playerLayer = 2};
    }
}

ReadyButtons readyButtons(Size mark, const TableScreen& s) {
    // Inside the side seats' marks and below the top seat's.
    const float left = of(SEAT_4, s).readyViewPos.x + mark.width / 2 + kMarkClearance;
    const float right = of(SEAT_2, s).readyViewPos.x - mark.width / 2 - kMarkClearance;
    const float below = of(SEAT_3, s).readyViewPos.y + mark.height / 2 + kMarkClearance;
    // Where the screen is wide enough, the buttons keep their size at the clock's height (it is put away between
    // hands), above the player's river and below the top seat's, with that seat's mark between them.
    const float besideTop = std::max(kReadyButtonsApart, mark.width / 2 + kMarkClearance);
    if (s.cx() - besideTop - kReadyButtonSize.width >= left && s.cx() + besideTop + kReadyButtonSize.width <= right)
        return {.pos = {s.cx(), s.cy() - 20}, .apart = besideTop, .size = kReadyButtonSize, .textSize = kReadyTextSize};
    // On a narrower screen the side marks come closer than two such buttons: the pair stands lower, between the top
    // mark and the player's river, as narrow and as low as that room asks.
    const float width =
        std::min({kReadyButtonSize.width, s.cx() - kReadyButtonsApart - left, right - s.cx() - kReadyButtonsApart});
    const float scale = kLowReadyButtonHeight / kReadyButtonSize.height;
    return {.pos = {s.cx(), below + kLowReadyButtonHeight / 2},
            .apart = kReadyButtonsApart,
            .size = {width, kLowReadyButtonHeight},
            .textSize = static_cast<int>(std::lround(kReadyTextSize * scale))};
}

ReadyButtons winnerChangeButton(const TableScreen& s) {
    const Size size = kWinnerChangeButtonSize;
    return {.pos = {s.right() - kWinnerChangeButtonInset.x - size.width / 2,
                    s.bottom() - kWinnerChangeButtonInset.y - size.height / 2},
            .size = size,
            .textSize = kWinnerChangeTextSize};
}

Vec2 huan3PanelPos(const TableScreen& s) {
    return {s.cx(), s.bottom() - 270};
}

Vec2 timerPos(const TableScreen& s) {
    return {s.cx(), s.cy()};
}

} // namespace RoomCoord

} // namespace mj
