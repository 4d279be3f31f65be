#include "screens/rules/wuhan/wuhan_panel.h"
#include "screens/rules/wuhan/wuhan_result.h"

#include "base/json.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "screens/results/game_over_popu.h"
#include "screens/results/result_windows.h"
#include "support/journey/game_test.h"
#include "ui/widgets/image.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

TEST(WuhanPanel, TellsTenthsCapsAndTheLosersShare) {
    const std::pair<int, const char*> tenths[] = {{15, "1.5"}, {20, "2"}, {10, "1"}, {5, "0.5"}, {125, "12.5"}};
    for (const auto& [value, text] : tenths) EXPECT_EQ(tenthsText(value), text) << value;
    EXPECT_EQ(capPicture(FengDingType::JinDing), "jin_ding.png");
    EXPECT_EQ(capPicture(FengDingType::None), "");

    SeatResult winner{.iLocalSeatId = SEAT_1};
    SeatResult capped{.iLocalSeatId = SEAT_2};
    SeatResult plain{.iLocalSeatId = SEAT_3};
    const ResultAnalysis analysis{.sorted = {&winner, &capped, &plain}, .winPlayer = &winner};
    const std::vector<WuhanColumn> columns{
        {.isShown = true}, {.doubleNum = 8, .cap = FengDingType::JinDing}, {.doubleNum = 4}};
    const auto extras = wuhanShareExtras(analysis, columns, "me");
    ASSERT_EQ(extras.size(), 2U);
    EXPECT_EQ(extras[0], (std::pair<std::string, std::string>{"下家", "8倍   金顶"}));
    EXPECT_EQ(extras[1], (std::pair<std::string, std::string>{"对家", "4倍   "}));
}

class WuhanResult : public GameTest {
protected:
    WuhanResult() {
        startGame();
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        closeLobbyPopups();
        MyFanXingConfig->fill({{"25", {{"1", "大胡基础分"}, {"2", "小胡基础分"}, {"3", "开口"}}}});
    }

    /// Seat `winner` won; its patterns are `fans`.
    static std::shared_ptr<HandRecord> hand(int winner, std::vector<Fan> fans) {
        std::array<Coins, 4> amounts{-100, -100, -100, -100};
        amounts.at(static_cast<std::size_t>(winner - 1)) = 300;
        auto record = fourSeatRecord(GameType::WHMJ, 1, amounts, {"", "", "", ""});
        for (auto& [user, entry] : record->players) entry.result.iDoubleNum = entry.iLocalSeatId.value;
        seatOf(*record, LocalSeat{winner}).result.iFansTb = std::move(fans);
        return record;
    }
    GameOverWinPopu& open(WindowTag tag, std::shared_ptr<HandRecord> record) {
        WindowManager::getInstance().showWindow(tag, std::move(record));
        advance(500ms);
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
    EXPECT_EQ(mine.fanTexts, (std::vector<std::string>{"大胡基础分 x10", "开口 x1.5"}))
        << "a nameless pattern is left out";
    EXPECT_EQ(panel->columns()[2].doubleNum, 3);

    tap(*panel->arrow());
    EXPECT_TRUE(panel->isSliding());
    advance(WuhanResultPanel::kSlideTime + 50ms);
    EXPECT_TRUE(panel->isDrawerOpen());
    tap(*panel->arrow());
    advance(WuhanResultPanel::kSlideTime + 50ms);
    EXPECT_FALSE(panel->isDrawerOpen());
}

TEST_F(WuhanResult, ASmallHuAndAnothersWinKeepTheirPictures) {
    GameOverWinPopu& popup = open(WindowTag::GameOverLosePopu, hand(2, {{2, 10}}));
    ASSERT_NE(wuhanPanelOf(popup), nullptr);
    EXPECT_EQ(wuhanPanelOf(popup)->columns()[1].huKind, "小胡");
    EXPECT_TRUE(wuhanPanelOf(popup)->columns()[1].isShown);
    EXPECT_FALSE(isShown("gameOverLosePopu/img_bg/total_view/sep_line_2"));
}

} // namespace
} // namespace mj
