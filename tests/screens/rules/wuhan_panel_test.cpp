/*
 * Checks the Wuhan result panel, first through its text helpers on hand-made results and then
 * inside the win and lose windows of a signed-in game. The fixture names the patterns, hand()
 * builds a four-seat record, and open() shows it and lets the window settle. Tests then read the
 * panel's columns or tap its arrow and wait for the slide to end. The layout test turns every
 * drawing into a screen rectangle first, since list, sheet and frame have different parents and
 * cannot be compared by their own positions.
 */
#include "screens/rules/wuhan/wuhan_panel.h"
#include "screens/rules/wuhan/wuhan_result.h"

#include "base/json.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "screens/results/game_over_popu.h"
#include "screens/results/result_windows.h"
#include "support/journey/game_test.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <algorithm>
#include <cmath>

namespace mj {
namespace {

TEST(WuhanPanel, TellsTenthsCapsAndTheLosersShare) {
    // Multipliers are held in tenths. A whole result drops its decimal, so 20 gives "2" while 125
    // gives "12.5".
    const std::pair<int, const char*> tenths[] = {{15, "1.5"}, {20, "2"}, {10, "1"}, {5, "0.5"}, {125, "12.5"}};
    for (const auto& [value, text] : tenths) EXPECT_EQ(tenthsText(value), text) << value;
    EXPECT_EQ(capPicture(FengDingType::JinDing), "jin_ding.png");
    EXPECT_EQ(capPicture(FengDingType::None), "");

    SeatResult winner{.iLocalSeatId = SEAT_1};
    SeatResult capped{.iLocalSeatId = SEAT_2};
    SeatResult plain{.iLocalSeatId = SEAT_3};
    const ResultAnalysis analysis{.sorted = {&winner, &capped, &plain}, .winPlayer = &winner};
    // Columns pair with `sorted` by index. The first belongs to the winner, who gets no line, so
    // three columns make two extras.
    const std::vector<WuhanColumn> columns{
        {.isShown = true}, {.doubleNum = 8, .cap = FengDingType::JinDing}, {.doubleNum = 4}};
    const auto extras = wuhanShareExtras(analysis, columns, "me");
    ASSERT_EQ(extras.size(), 2U);
    EXPECT_EQ(extras[0], (std::pair<std::string, std::string>{"下家", "8倍   金顶"}));
    // Without a cap the three spaces that part it from the multiplier still stand at the end.
    EXPECT_EQ(extras[1], (std::pair<std::string, std::string>{"对家", "4倍   "}));
}

class WuhanResult : public GameTest {
protected:
    WuhanResult() {
        startGame();
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed login
        // is only recorded here.
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        closeLobbyPopups();
        // Patterns 1 to 4 get names and 99 gets none; the test of the winner's column relies on
        // both.
        MyFanXingConfig->fill(
            {{"25", {{"1", "大胡基础分"}, {"2", "小胡基础分"}, {"3", "开口"}, {"4", "清一色将一色风一色"}}}});
    }

    /// Seat `winner` won; its patterns are `fans`.
    static std::shared_ptr<HandRecord> hand(int winner, std::vector<Fan> fans) {
        // The amounts add up to zero: for winner 2 they are -100, 300, -100, -100. Seats count
        // from 1, so at() throws for 0 or 5 instead of writing outside the array.
        std::array<Coins, 4> amounts{-100, -100, -100, -100};
        amounts.at(static_cast<std::size_t>(winner - 1)) = 300;
        auto record = fourSeatRecord(GameType::WHMJ, 1, amounts, {"", "", "", ""});
        // Each seat's multiplier is its own number, so a column shows whose it is: the third must
        // hold 3.
        for (auto& [user, entry] : record->players) entry.result.iDoubleNum = entry.iLocalSeatId.value;
        seatOf(*record, LocalSeat{winner}).result.iFansTb = std::move(fans);
        return record;
    }
    GameOverWinPopu& open(WindowTag tag, std::shared_ptr<HandRecord> record) {
        WindowManager::getInstance().showWindow(tag, std::move(record));
        advance(500ms);
        // The window must be up by now, as the pointer is dereferenced unchecked. The cast to a
        // reference throws if the tag belongs to another kind of window.
        return dynamic_cast<GameOverWinPopu&>(*WindowManager::getInstance().containsWindowByTag(tag));
    }
};

TEST_F(WuhanResult, TheWinnersColumnTellsHisHuAndTheDrawerSlidesBothWays) {
    GameOverWinPopu& popup = open(WindowTag::GameOverWinPopu, hand(1, {{1, 100}, {3, 15}, {99, 20}}));
    WuhanResultPanel* panel = wuhanPanelOf(popup);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->columns().size(), 4U);
    const WuhanColumn& mine = panel->columns().front();
    EXPECT_TRUE(mine.isShown);
    EXPECT_EQ(mine.huKind, "大胡");
    // The values 100 and 15 are tenths again and read x10 and x1.5. Pattern 99 has no name in the
    // configuration and so no line.
    EXPECT_EQ(mine.fanTexts, (std::vector<std::string>{"大胡基础分 x10", "开口 x1.5"}))
        << "a nameless pattern is left out";
    EXPECT_EQ(panel->columns()[2].doubleNum, 3);

    tap(*panel->arrow());
    EXPECT_TRUE(panel->isSliding());
    // The drawer's state is read only after the slide's whole time and a little more, when it has
    // come to rest.
    advance(WuhanResultPanel::kSlideTime + 50ms);
    EXPECT_TRUE(panel->isDrawerOpen());
    tap(*panel->arrow());
    advance(WuhanResultPanel::kSlideTime + 50ms);
    EXPECT_FALSE(panel->isDrawerOpen());
}

/// Where a drawing lies on the screen, with its props.
Rect onScreen(const DrawingBase& drawing) {
    // Opposite corners are converted one by one and then put in order, because a mirrored drawing
    // swaps them on the screen.
    const Vec2 a = drawing.convertPointToSurface({});
    const Vec2 b = drawing.convertPointToSurface({drawing.getSize().width, drawing.getSize().height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// The texts at or below `drawing`.
std::vector<const Text*> textsIn(const DrawingBase& drawing) {
    std::vector<const Text*> texts;
    // The drawing itself counts too, and hidden texts are not left out. The pointers hold only
    // while the tree stands.
    if (const auto* text = dynamic_cast<const Text*>(&drawing)) texts.push_back(text);
    for (const DrawingBase* child : drawing.getChildren())
        for (const Text* inner : textsIn(*child)) texts.push_back(inner);
    return texts;
}

TEST_F(WuhanResult, TheDrawersTextsKeepToTheirColumnsAndItsBarInsideTheSheetsCorner) {
    for (const int winner : {1, 4}) {
        // A long name, in the first column and in the last, where the bar takes room.
        GameOverWinPopu& popup = open(WindowTag::GameOverWinPopu, hand(winner, {{4, 10}, {1, 10}}));
        WuhanResultPanel* panel = wuhanPanelOf(popup);
        ASSERT_NE(panel, nullptr);
        tap(*panel->arrow());
        advance(WuhanResultPanel::kSlideTime + 50ms);
        ASSERT_TRUE(panel->isDrawerOpen());
        const Rect sheet = onScreen(panel->find("drawer_sheet"));
        auto& list = panel->find<ScrollView>("drawer_list");
        const float step = sheet.width / 4;
        int texts = 0;
        for (const Text* text : textsIn(list.getContent())) {
            ++texts;
            const Rect rect = onScreen(*text);
            // A text's centre decides its column. With a sheet 400 wide at x 0, a step is 100; a
            // text from 210 to 250 has its centre at 230, falls in column 2 and must stay within
            // 200 and 300.
            const float column = std::floor((rect.x + rect.width / 2 - sheet.x) / step);
            EXPECT_GE(rect.x, sheet.x + column * step) << text->getText() << " leaves its column on the left";
            EXPECT_LE(rect.right(), sheet.x + (column + 1) * step) << text->getText() << " leaves its column";
        }
        // An empty list would pass the loop above without checking anything.
        EXPECT_GT(texts, 4);
        const ScrollBar* bar = list.getScrollBar();
        ASSERT_TRUE(bar && bar->isShown()) << "the patterns go on below the sheet";
        const Rect track = onScreen(*bar);
        constexpr float kCorner = 16;
        EXPECT_LE(track.right(), sheet.right() - kCorner) << "the bar lies in the sheet's rounded corner";
        EXPECT_GE(track.y, sheet.y + 2) << "the bar lies on the sheet's rim";
        // Open, the sheet rests inside the panel's frame: its rim and corners stand clear of the frame's.
        constexpr float kFrameGap = 4;
        // The frame is taken as the panel's first child, so this check depends on the order of the
        // children.
        const Rect frame = onScreen(*panel->getChildren().front());
        EXPECT_LE(sheet.bottom(), frame.bottom() - kFrameGap) << "the open sheet lies on the panel's frame";
        // A line narrows only to the room that its column leaves it, short of the bar: that of the last column is
        // not taken from both sides.
        constexpr float kPad = 8;
        for (const Text* text : textsIn(list.getContent())) {
            const Rect rect = onScreen(*text);
            EXPECT_LE(rect.right(), track.x) << text->getText() << " runs under the bar";
            const float column = std::floor((rect.x + rect.width / 2 - sheet.x) / step);
            const float left = sheet.x + column * step + kPad;
            // With a 400-wide sheet at x 0 and the bar at 380, the last column runs from 308 to
            // 372, not to 392. A text 90 wide may then shrink to 64, while one of 40 must keep its
            // width, give or take 1.
            const float right = std::min(sheet.x + (column + 1) * step - kPad, track.x - kPad);
            EXPECT_GE(rect.width, std::min(text->getSize().width, right - left) - 1)
                << text->getText() << " narrows more than its column makes it";
        }
        // The next round uses the same tag, so this window must be gone before open() looks its
        // own up.
        WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverWinPopu);
        advance(100ms);
    }
}

TEST_F(WuhanResult, ASmallHuAndAnothersWinKeepTheirPictures) {
    GameOverWinPopu& popup = open(WindowTag::GameOverLosePopu, hand(2, {{2, 10}}));
    ASSERT_NE(wuhanPanelOf(popup), nullptr);
    // The lose window holds the same panel, and winner 2 fills the column at index 1. Pattern 2
    // alone makes the win a small one.
    EXPECT_EQ(wuhanPanelOf(popup)->columns()[1].huKind, "小胡");
    EXPECT_TRUE(wuhanPanelOf(popup)->columns()[1].isShown);
    EXPECT_FALSE(isShown("gameOverLosePopu/img_bg/total_view/sep_line_2"));
}

} // namespace
} // namespace mj
