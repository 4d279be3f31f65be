/*
 * Opens the winner's and the loser's detail popups on hand records built here and reads back their
 * summaries, tabs and titles. A record gives each seat an amount and a part in the win, and the
 * popup needs both to word a seat's summary. A test that opens more than one popup closes each by
 * its tag and lets time pass before the next.
 */
#include "screens/results/game_over_detail_popu.h"

#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "screens/results/result_windows.h"
#include "screens/table/room_messages.h"
#include "support/journey/game_test.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

class ResultDetail : public GameTest {
protected:
    ResultDetail() {
        startGame();
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        closeLobbyPopups();
        // Names patterns 1 to 3, the same ids that hand() gives to a winning seat.
        MyFanXingConfig->fill({{"9", {{"1", "清一色"}, {"2", "碰碰和"}, {"3", "门前清"}}}});
    }

    /// The player's seat first; `huTypes` by seat, and the patterns of the first seat that won.
    static std::shared_ptr<HandRecord> hand(const std::array<Coins, 4>& amounts, const std::array<HuType, 4>& huTypes) {
        auto record = fourSeatRecord(GameType::GBMJ, 1, amounts, {"我", "下家", "对家", "上家"});
        bool named = false;
        for (const LocalSeat seat : kLocalSeats) {
            SeatResult& entry = seatOf(*record, seat);
            entry.result.iHuType = huTypes[seat.index()];
            const bool won = entry.result.iHuType == HuType::SelfDrawn || entry.result.iHuType == HuType::OnDiscard;
            // The values add up to 24 + 6 + 2 = 32, the 32番 in the summaries. `named` keeps a
            // second winner from getting patterns too; a seat that dealt in does not count as a
            // winner.
            if (won && !named) entry.result.iFansTb = {{1, 24}, {2, 6}, {3, 2}};
            named = named || won;
        }
        return record;
    }

    template <class Popu>
    Popu& open(std::shared_ptr<HandRecord> record) {
        auto* popup = dynamic_cast<Popu*>(WindowManager::getInstance().open<Popu>(record, WindowStyle::NORMAL));
        advance(400ms);
        return *popup;
    }

    template <class Popu>
    static std::vector<std::string> summaries(Popu& popup) {
        // Goes through the tabs from 1 to 4 and asks for the seat behind each, so the texts come
        // in tab order, which the expected lists follow.
        std::vector<std::string> texts;
        for (int tab = 1; tab <= 4; ++tab) texts.push_back(popup.summaryOf(*popup.seatOfTab(tab)));
        return texts;
    }
};

// A seat marked None reads in three ways. It was drawn against if another seat drew the winning
// tile itself, it is 未知 if it paid although somebody else dealt in, and it has no text if its
// amount is 0. That is why each case gives amounts as well as parts in the win.
TEST_F(ResultDetail, EachSeatTellsHowItTookPartInTheWin) {
    using enum HuType;
    const struct {
        std::array<Coins, 4> amounts;
        std::array<HuType, 4> huTypes;
        std::vector<std::string> told;
    } cases[] = {
        // Self-drawn by the player: everyone else was drawn against.
        {{960, -320, -320, -320},
         {SelfDrawn, None, None, None},
         {"自摸 32番", "被自摸 32番", "被自摸 32番", "被自摸 32番"}},
        // Won on the opposite seat's discard by the next seat; the player paid without dealing in, the last seat
        // neither paid nor won.
        {{-320, 960, -640, 0}, {None, OnDiscard, DealtIn, None}, {"未知", "胡 32番", "点炮 32番", ""}},
    };
    for (const auto& each : cases) {
        GameOverWinDetailPopu& popup = open<GameOverWinDetailPopu>(hand(each.amounts, each.huTypes));
        EXPECT_EQ(summaries(popup), each.told);
        WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverWinDetailPopu);
        advance(500ms);
    }
}

TEST_F(ResultDetail, TabsBuildTheirListOnceAndContinueReadiesThePlayer) {
    int readied = 0;
    EventDispatcher::getInstance().on<RequestReady>(scope, [&readied] { ++readied; });
    auto& popup = open<GameOverLoseDetailPopu>(
        hand({-320, 960, -640, 0}, {HuType::None, HuType::OnDiscard, HuType::DealtIn, HuType::None}));
    const std::string tabs = "windowManager/GameOverLoseDetailPopu/gameOverLoseDetailPopu/img_bg/tab_view/";
    EXPECT_FALSE(isShown(tabs + "tab_btn1")) << "the chosen tab cannot be tapped again";
    EXPECT_NE(popup.listOf(1), nullptr);
    EXPECT_EQ(popup.listOf(2), nullptr) << "built when first shown";
    EXPECT_EQ(find<Text>(tabs + "money_view2/money_text").getText(), "+960");
    EXPECT_EQ(find<Text>(tabs + "money_view2/money_text").getTextColor(), GameOverWinDetailPopu::kGain);
    EXPECT_EQ(find<Text>(tabs + "money_view3/money_text").getTextColor(), kWhite);

    tap(tabs + "tab_btn4");
    advance(200ms);
    ScrollView* last = popup.listOf(4);
    // The list exists but is empty, which differs from the null of a tab that was never shown:
    // seat 4 has amount 0 and no part in the win.
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->getChildren().empty()) << "a seat that neither won nor paid has no row";
    EXPECT_TRUE(isShown(tabs + "tab_btn1"));
    EXPECT_EQ(find<Text>(tabs + "nick_view1/nick_text").getTextColor(), GameOverWinDetailPopu::kOtherNick);
    tap(tabs + "tab_btn1");
    advance(200ms);
    // Compares pointers, so a list rebuilt with the same rows would fail here.
    EXPECT_EQ(popup.listOf(4), last) << "going back shows the list as first built";

    // This button does two things, and both are checked: it sends one RequestReady and it closes
    // the popup.
    tap("windowManager/GameOverLoseDetailPopu/gameOverLoseDetailPopu/img_bg/again_btn");
    advance(500ms);
    EXPECT_EQ(readied, 1);
    EXPECT_EQ(WindowManager::getInstance().containsWindowByTag(WindowTag::GameOverLoseDetailPopu), nullptr);
}

// The player's own amount decides, not the hand's: seat 2 wins 320 from seat 3, but the player is
// at 0. The winner's detail then changes its title and leaves out the light, while the loser's
// detail keeps its usual title for the same record.
TEST_F(ResultDetail, ADrawForThePlayerShowsTheDrawTitleInTheWinnersDetailOnly) {
    open<GameOverWinDetailPopu>(
        hand({0, 320, -320, 0}, {HuType::None, HuType::OnDiscard, HuType::DealtIn, HuType::None}));
    EXPECT_EQ(
        find<Image>("windowManager/GameOverWinDetailPopu/gameOverWinDetailPopu/img_bg/title_view/title").getFile(),
        "popu/room/gameOver/win/draw_title.png");
    EXPECT_TRUE(
        find("windowManager/GameOverWinDetailPopu/gameOverWinDetailPopu/img_bg/light_view").getChildren().empty());
    WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverWinDetailPopu);
    advance(500ms);
    open<GameOverLoseDetailPopu>(
        hand({0, 320, -320, 0}, {HuType::None, HuType::OnDiscard, HuType::DealtIn, HuType::None}));
    EXPECT_EQ(
        find<Image>("windowManager/GameOverLoseDetailPopu/gameOverLoseDetailPopu/img_bg/title_view/title").getFile(),
        "popu/room/gameOver/lose/title.png");
}

} // namespace
} // namespace mj
