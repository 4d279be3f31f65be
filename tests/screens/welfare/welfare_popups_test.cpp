// The welfare centre's popups in the signed-in game, on models filled by hand: how rows, day cards and amounts show,
// and what each does with data that the server should not have sent.
#include "app/replies/reply_messages.h"
#include "app/replies/welfare_entries.h"
#include "app/requests/welfare_requests.h"
#include "engine/event_dispatcher.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/welfare/daily_gifts.h"
#include "screens/welfare/bankrupt_popu.h"
#include "screens/welfare/sign_award_popu.h"
#include "screens/welfare/welfare_popu.h"
#include "support/journey/game_test.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mj {
namespace {

using enum WelfareType;
using enum WelfareAwardStatus;
using testing::ElementsAre;

// Brings the game to a signed-in lobby without popups, so that each test opens its own popup on
// models it has filled itself.
class WelfarePopups : public GameTest {
protected:
    WelfarePopups() {
        startGame();
        // Both flags are awaited, because being signed in does not yet mean that the welfare
        // entries have arrived. The lobby's popups are closed only a second later, so those that
        // appear in that second go too.
        EXPECT_TRUE(
            advanceUntil([] { return MyUserData->isLogin.get() && WelfareInfoData::getInstance().inited.get(); }));
        advance(1s);
        closeLobbyPopups();
        // The game asks nothing more of the stand-in meanwhile.
        standinHeld = true;
    }

    // Opens a popup and lets 400 ms pass before handing it over. The cast to a reference throws if
    // the window is of another type, and the reference holds only while the popup stays open.
    template <class P>
    P& open(typename P::Data data = {}) {
        GameWindow* popup = WindowManager::getInstance().open<P>(data, WindowStyle::POPUP);
        advance(400ms);
        return dynamic_cast<P&>(*popup);
    }

    /// The pictures of a row of digits, as their characters.
    static std::string digitsOf(const DrawingBase& holder, std::string_view prefix) {
        // Digits are expected two levels down, as images within a child of the holder. Prefix and
        // extension are cut off by length and not compared, so "bill/number/1_5.png" with the
        // prefix "bill/number/1_" gives "5"; the caller must pass the prefix the images really
        // use.
        std::string shown;
        for (const DrawingBase* node : holder.getChildren())
            for (const DrawingBase* digit : node->getChildren())
                if (const auto* image = dynamic_cast<const Image*>(digit)) {
                    std::string file = image->getFile();
                    shown += file.substr(prefix.size(), file.size() - prefix.size() - 4);
                }
        return shown;
    }
};

TEST_F(WelfarePopups, ARowsButtonFollowsItsStatus) {
    struct Case {
        WelfareType type;
        WelfareAwardStatus status;
        std::string label;
        bool greyed;
        bool tappable;
    };
    // Grey and tappable are separate answers: a claimed gift or sign-in row is grey yet still
    // takes a tap, while a claimed bankruptcy or flaunt row does not. A row that cannot be claimed
    // is dead only for bankruptcy; flaunt, comment and sign-in then offer an action instead.
    for (const Case& row :
         {Case{WT_BANKRUPT, WAS_CANOT_GET, "未破产", true, false}, Case{WT_BANKRUPT, WAS_CAN_GET, "领 取", false, true},
          Case{WT_BANKRUPT, WAS_HAS_GET, "已领取", true, false}, Case{WT_FLAUNT, WAS_CANOT_GET, "去玩牌", false, true},
          Case{WT_FLAUNT, WAS_HAS_GET, "已领取", true, false}, Case{WT_COMMENT, WAS_CANOT_GET, "评 价", false, true},
          Case{WT_GIFT, WAS_HAS_GET, "已领取", true, true}, Case{WT_SIGN, WAS_HAS_GET, "已领取", true, true},
          Case{WT_SIGN, WAS_CANOT_GET, "签 到", false, true}}) {
        const WelfarePopu::ButtonLook look = WelfarePopu::buttonLook(row.type, row.status);
        EXPECT_EQ(look.label, row.label) << static_cast<int>(row.type) << static_cast<int>(row.status);
        EXPECT_EQ(look.greyed, row.greyed) << row.label;
        EXPECT_EQ(look.tappable, row.tappable) << row.label;
    }
}

TEST_F(WelfarePopups, RowsComeInTheirOrderAndAClosedOneLeavesNoGap) {
    auto& popup = open<WelfarePopu>();
    // Looks the list up anew on every call, so it reads the rows as they are at that moment. It
    // also checks that each row starts where the ones above it end, at its index times the row
    // height.
    const auto titles = [&popup] {
        std::vector<std::string> shown;
        const auto* list = dynamic_cast<ScrollView*>(popup.find("img_bg/sv_content").getChildren().front());
        for (const DrawingBase* cell : list->getChildren()) {
            EXPECT_NEAR(cell->getPos().y, cell->getSize().height * static_cast<float>(shown.size()), 0.01);
            shown.push_back(cell->find<Text>("text_title").getText());
        }
        return shown;
    };
    EXPECT_THAT(titles(), ElementsAre("好评有礼", "花式炫耀", "破产补助", "新手礼包", "每日签到"));
    const auto* cell =
        dynamic_cast<ScrollView*>(popup.find("img_bg/sv_content").getChildren().front())->getChildren()[0];
    // Five rows are sized so that 3.2 of them make up 470, which is 146.875 each; the three left
    // at the end take 470 / 3, about 156.7 each.
    EXPECT_NEAR(cell->getSize().height, 470 / 3.2, 0.01);

    // The bankruptcy row tells the broke line of the base information and the claims of a day.
    MyBaseInfoData->brokenMoney.set(2000);
    existingWelfareEntry(WT_BANKRUPT)->totalTime = 3;
    EXPECT_EQ(WelfarePopu::description(*existingWelfareEntry(WT_BANKRUPT)), "金币少于2000时可领取，每日3次机会。");

    // No time passes between closing the entries and reading the titles, so the open popup has to
    // drop the rows as soon as the flags change.
    existingWelfareEntry(WT_FLAUNT)->open.set(false);
    existingWelfareEntry(WT_COMMENT)->open.set(false);
    EXPECT_THAT(titles(), ElementsAre("破产补助", "新手礼包", "每日签到"));
    // The first row is fetched again because the earlier pointer belonged to 好评有礼, which is no
    // longer in the list.
    cell = dynamic_cast<ScrollView*>(popup.find("img_bg/sv_content").getChildren().front())->getChildren()[0];
    EXPECT_NEAR(cell->getSize().height, 470 / 3.0, 0.01);
}

TEST_F(WelfarePopups, TheAidDrawsItsAmountInLargeDigits) {
    struct Case {
        Coins coins;
        std::string drawn;
    };
    // Letters are the names of pictures among the digits: d separates the thousands and p marks
    // the decimal point. 50000 is still written in full, 1'000'000 becomes 100.0 with w for ten
    // thousands, and 100'000'000 becomes 1.00 with y for hundred millions.
    for (const Case& amount : {Case{500, "500"}, Case{2000, "2d000"}, Case{50000, "50d000"}, Case{1'000'000, "100p0w"},
                               Case{100'000'000, "1p00y"}}) {
        auto& popup = open<BankruptPopu>({.getTime = 1, .totalTime = 3, .awardCoin = amount.coins});
        EXPECT_EQ(digitsOf(popup.find("img_bg/view_award_num"), "bill/number/1_"), amount.drawn) << amount.coins;
        // The popup is closed and given time to go before the next amount opens, so that the
        // digits read next belong to the new one.
        WindowManager::getInstance().closeWindowByTag(WindowTag::BankruptPopu);
        advance(400ms);
    }
}

TEST_F(WelfarePopups, WithoutABankruptcyEntryNoAidOpens) {
    WelfareInfoData::getInstance().clear();
    // The return value tells only what happened during the call; the check after 400 ms also
    // catches a window that would open later.
    EXPECT_FALSE(openBankruptAid());
    advance(400ms);
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::BankruptPopu));
}

class SignInCards : public WelfarePopups {
protected:
    // Fills the sign-in model for one case, with day n worth n * 100. It clears first because a
    // test may stage several cases in turn, and sets init last, when the days are already in.
    // today is not checked against days, which lets a test stage a day that does not exist.
    static void stage(int today, int days, std::string title, WelfareAwardStatus award = WAS_CAN_GET) {
        SignAwardData& sign = *MySignAwardData;
        sign.clear();
        sign.title = std::move(title);
        sign.tipsmoney = 1000;
        sign.today = today;
        sign.award = award;
        for (int day = 1; day <= days; ++day) sign.add({.money = day * 100});
        sign.init.set(true);
    }
    static std::string cardFile(int day) { return find<Button>(fmt::format("signAwardPopu/day{}", day)).getFile(); }
    static bool arrowShown() { return !find("signAwardPopu/view_arrow").getChildren().empty(); }
};

TEST_F(SignInCards, TodayIsMarkedAndTheDaysBeforeItAreGrey) {
    // The ## in the title marks the place of the amount: the text before it goes to the left, the
    // text after it to the right, and tipsmoney is drawn as digits between them.
    stage(5, 5, "明天签到可领##金币");
    open<SignAwardPopu>();
    for (int day = 1; day <= 4; ++day) EXPECT_EQ(cardFile(day), "sign_award/sign_bottom_grey.png") << day;
    EXPECT_EQ(cardFile(5), "sign_award/sign_today.png");
    // The arrow stands at 78 for the first day and 155 further for each day after it, so day 5
    // gives 78 + 620 = 698.
    EXPECT_NEAR(find("signAwardPopu/view_arrow").getChildren().front()->getPos().x, 78 + 155 * 4, 0.01);
    EXPECT_EQ(find<Text>("signAwardPopu/left_text").getText(), "明天签到可领");
    EXPECT_EQ(find<Text>("signAwardPopu/right_text").getText(), "金币");
    EXPECT_EQ(digitsOf(find("signAwardPopu/view_count"), "first_pres_bag/count/"), "1000");
    // The right-hand text has no fixed place: it begins 5 after the end of the digits and so moves
    // with the length of the amount.
    const float digitsEnd = find("signAwardPopu/view_count").getPos().x +
                            find("signAwardPopu/view_count").getChildren().front()->getSize().width;
    EXPECT_NEAR(find("signAwardPopu/right_text").getPos().x, digitsEnd + 5, 0.01);
}

TEST_F(SignInCards, ADayOutsideTheCycleAMissingDayOrAPlainTitleShowWhatThereIs) {
    struct Case {
        int today;
        int days;
        std::string title;
    };
    for (const Case& odd : {Case{0, 5, "签到##金币"}, Case{7, 5, "签到##金币"}, Case{4, 3, "签到##金币"},
                            Case{2, 5, "签到就送金币"}, Case{-3, 0, ""}}) {
        SCOPED_TRACE(fmt::format("today {}, {} days, \"{}\"", odd.today, odd.days, odd.title));
        stage(odd.today, odd.days, odd.title);
        open<SignAwardPopu>();
        // The arrow needs a day that was staged, but tapping follows today alone. With today at 4
        // and three days staged, card 4 takes a tap although its coin text and the arrow are
        // hidden.
        EXPECT_EQ(arrowShown(), odd.today >= 1 && odd.today <= odd.days);
        for (int day = 1; day <= SignAwardPopu::kDays; ++day) {
            EXPECT_EQ(isShown(fmt::format("signAwardPopu/day{}/text_coin", day)), day <= odd.days) << day;
            const bool tappable = find<Button>(fmt::format("signAwardPopu/day{}", day)).getPickable();
            EXPECT_EQ(tappable, day == odd.today && day <= SignAwardPopu::kDays) << day;
        }
        // A title without ## goes whole into the left text. For the empty title the other checks
        // still apply, but its text is not compared.
        if (!odd.title.empty() && odd.title.find("##") == std::string::npos) {
            EXPECT_EQ(find<Text>("signAwardPopu/left_text").getText(), odd.title);
        }
        WindowManager::getInstance().closeWindowByTag(WindowTag::SignAwardPopu);
        advance(400ms);
    }
}

TEST_F(SignInCards, OpenedWhenSignedItStartsAGameAndTheLobbysOrderStops) {
    stage(2, 5, "签到##金币", WAS_HAS_GET);
    open<SignAwardPopu>();
    EXPECT_TRUE(isShown("signAwardPopu/day2/img_signed"));
    EXPECT_EQ(find<Text>("signAwardPopu/btn_get/text_title").getText(), "开始游戏");
    EXPECT_FALSE(find<Button>("signAwardPopu/day2").getPickable());

    // The listener must be in place before the tap, or the closing message would be missed. After
    // the tap only 16 ms pass, far less than the 400 ms that other tests allow for closing.
    std::vector<ClosePopu> closed;
    listen<ClosePopu>(scope, [&closed](const ClosePopu& close) { closed.push_back(close); });
    tap("signAwardPopu/btn_get");
    advance(16ms);
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::SignAwardPopu)) << "gone at once";
    ASSERT_FALSE(closed.empty());
    EXPECT_TRUE(closed.front().isOtherDismiss);
}

TEST_F(SignInCards, TheReplysDayIsStampedWithABounce) {
    stage(3, 5, "签到##金币");
    open<SignAwardPopu>();
    // The reply message is dispatched directly here, so the test sets the claimed status in the
    // model itself, before the popup hears of the reply.
    MySignAwardData->award = WAS_HAS_GET;
    dispatch(SignInCollected{.today = 3});
    auto& stamp = find("signAwardPopu/day3/img_signed");
    EXPECT_TRUE(stamp.isShown());
    // The stamp and its animation are there without any time passing. The animation leaves its
    // slot once kStampTime is over; the extra 100 ms keep the check clear of the last frame.
    EXPECT_TRUE(stamp.hasProp(SignAwardPopu::kStampSlot));
    EXPECT_EQ(find<Text>("signAwardPopu/btn_get/text_title").getText(), "快速开始");
    advance(SignAwardPopu::kStampTime + 100ms);
    EXPECT_FALSE(stamp.hasProp(SignAwardPopu::kStampSlot));
    // A day the cycle does not have stamps nothing.
    dispatch(SignInCollected{.today = 9});
}

} // namespace
} // namespace mj
