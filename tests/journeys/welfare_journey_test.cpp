// The welfare centre against the real stand-in: a player who lost every coin claims the aid and sits down again, signs
// in for the day, and collects the rewards that are claimed on the spot.
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/table/level_config_data.h"
#include "model/welfare/daily_gifts.h"
#include "model/welfare/welfare_info_data.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/room_entry.h"
#include "standin/web/welfare.h"
#include "support/journey/lobby_player.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

using enum WelfareType;
using enum WelfareAwardStatus;

// Fixture of the welfare centre. Rows are found by the title they show and not by their place, so
// the tests do not depend on the order of the rewards.
class WelfareJourney : public LobbyPlayerTest {
protected:
    void openCentre() {
        tap("LobbyLayout/btn_welfare");
        ASSERT_TRUE(advanceUntil([] { return isShown("welfarePopu/sv_content"); }));
        advance(1s);
    }

    /// The row of a reward in the open centre, found by its title.
    static DrawingBase* row(WelfareType type) {
        // Goes down from the popup to the first area of the content, which must be a scroll view,
        // then through its cells to the items in them. Null means that the centre is closed, the
        // list is not built or no item bears the title; tests use this to see that a row has gone.
        auto* popup = WindowManager::getInstance().containsWindowByTag(WindowTag::WelfarePopu);
        if (!popup) return nullptr;
        const std::string title(WelfareConfigInfo(type).title);
        const auto areas = popup->find("img_bg/sv_content").getChildren();
        const auto* list = areas.empty() ? nullptr : dynamic_cast<const ScrollView*>(areas.front());
        if (!list) return nullptr;
        for (DrawingBase* cell : list->getChildren())
            for (DrawingBase* item : cell->getChildren())
                if (item->find<Text>("text_title").getText() == title) return item;
        return nullptr;
    }
    // Empty when the row is missing, so that a comparison fails with a readable message instead of
    // reaching through a null pointer.
    static std::string label(WelfareType type) {
        DrawingBase* item = row(type);
        return item ? item->find<Text>("btn_get/text_btn_title").getText() : "";
    }

    void openLevels() {
        tap("first_mahjong_view/btn_more_game");
        advance(1s);
        tap("second_mahjong_view/shmj");
        advance(1s);
    }
    void sitDown() { tap("lobbyEntranceLayout/quick_start_btn"); }
    /// Closes what a broke player is offered on sitting down: the first-purchase pack, the quick purchase that
    /// follows it and the aid that follows that.
    void declineOffers() {
        // The order matters, as each offer appears when the one before it is closed.
        for (const std::string_view close :
             {"firstGiftBagLayout/btn_close", "rechargePopu/btn_close", "bankruptPopu/btn_close"}) {
            // An offer that does not come within a second is skipped, so this also works where
            // fewer than three are made.
            if (!advanceUntil([close] { return isShown(close); }, 1s)) continue;
            advance(400ms);
            tap(close);
            advance(600ms);
        }
    }

    /// Once its opening has run, as a player would see it.
    void whenUp(std::string_view path) {
        ASSERT_TRUE(advanceUntil([path] { return isShown(path); }));
        advance(400ms);
    }
};

TEST_F(WelfareJourney, APlayerWhoLostEverythingClaimsTheAidAndSitsDownAgain) {
    signIn();
    loseEverything();
    openLevels();
    sitDown();
    // Gives a join time to reach the server; without the wait a count of zero would prove nothing.
    advance(2s);
    EXPECT_EQ(joins, 0) << "a broke player is not seated";
    declineOffers();
    EXPECT_TRUE(isShown("LobbyLayout/btn_welfare/welfare_num_bg"));

    openCentre();
    ASSERT_EQ(label(WT_BANKRUPT), "领 取");
    tap(row(WT_BANKRUPT)->find("btn_get"));
    // The centre's button pays nothing yet: it closes the centre and opens the aid's own popup,
    // where the second tap makes the claim.
    whenUp("bankruptPopu/btn_get");
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::WelfarePopu));
    EXPECT_EQ(find<Text>("bankruptPopu/text_get_time").getText(), "1");
    EXPECT_EQ(find<Text>("bankruptPopu/text_total_time").getText(), std::to_string(standin::kAidsPerDay));

    tap("bankruptPopu/btn_get");
    // The balance was zero, so it must equal the aid exactly, on the client and then on the
    // account.
    ASSERT_TRUE(advanceUntil([] { return MyUserData->money.get() == standin::kAidCoins; }));
    EXPECT_EQ(account().money, standin::kAidCoins);
    advance(1s);
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::BankruptPopu));
    const auto aid = WelfareInfoData::getInstance().getWelfareData(WT_BANKRUPT);
    EXPECT_EQ(aid->getTime, 1);
    // The player has coins again, so the aid cannot be claimed for now. That differs from
    // WAS_HAS_GET, which the next test expects once the day's count is used up.
    EXPECT_EQ(aid->status.get(), WAS_CANOT_GET);

    sitDown();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }, 5s));
    // One join in the whole test, so the first attempt without coins has not seated the player
    // belatedly.
    EXPECT_EQ(joins, 1);
}

TEST_F(WelfareJourney, TheAidIsPaidUpToItsDailyCount) {
    signIn();
    for (int claim = 1; claim <= standin::kAidsPerDay; ++claim) {
        // The coins are taken away in each round, because the aid just paid would otherwise leave
        // the player with too much to claim again.
        loseEverything();
        openCentre();
        ASSERT_EQ(label(WT_BANKRUPT), "领 取") << claim;
        tap(row(WT_BANKRUPT)->find("btn_get"));
        whenUp("bankruptPopu/btn_get");
        // The popup counts the claim about to be made, so the first round shows 1 and not 0.
        EXPECT_EQ(find<Text>("bankruptPopu/text_get_time").getText(), std::to_string(claim));
        tap("bankruptPopu/btn_get");
        ASSERT_TRUE(advanceUntil([] { return MyUserData->money.get() == standin::kAidCoins; }));
        advance(1s);
    }
    // Broke once more, so that the used-up count is the one reason left for the refusal.
    loseEverything();
    openCentre();
    EXPECT_EQ(label(WT_BANKRUPT), "已领取");
    EXPECT_EQ(WelfareInfoData::getInstance().getWelfareData(WT_BANKRUPT)->status.get(), WAS_HAS_GET);
}

TEST_F(WelfareJourney, SigningInFromTheCentreStampsTodayAndThenStartsAGame) {
    signIn();
    const Coins before = MyUserData->money.get();
    openCentre();
    ASSERT_EQ(label(WT_SIGN), "领 取");
    // The last row lies below the list's end until the list is scrolled.
    wheel("welfarePopu/sv_content", -5);
    advance(1s);
    tap(row(WT_SIGN)->find("btn_get"));
    whenUp("signAwardPopu/btn_get");
    EXPECT_EQ(find<Text>("signAwardPopu/btn_get/text_title").getText(), "领取");
    // This is the player's first signing in, so the first day's reward is the one on offer.
    EXPECT_EQ(find<Text>("signAwardPopu/day1/text_coin").getText(), std::to_string(standin::kSignRewards[0]));

    // The tap on the day itself makes the claim. The button below then changes its title and its
    // work: it no longer claims but starts a game.
    tap("signAwardPopu/day1");
    ASSERT_TRUE(advanceUntil([] { return isShown("signAwardPopu/day1/img_signed"); }));
    EXPECT_EQ(MyUserData->money.get(), before + standin::kSignRewards[0]);
    EXPECT_EQ(find<Text>("signAwardPopu/btn_get/text_title").getText(), "快速开始");
    EXPECT_EQ(WelfareInfoData::getInstance().getWelfareData(WT_SIGN)->status.get(), WAS_HAS_GET);

    tap("signAwardPopu/btn_get");
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }, 5s));
    EXPECT_EQ(joins, 1);
}

TEST_F(WelfareJourney, RewardsClaimedOnTheSpotPayAndCloseTheirRows) {
    signIn();
    // The player shared a result and reviewed the game outside it.
    account().shareStatus = 1;
    // Both are set on the account before the centre is opened, which then has to offer the two
    // rewards.
    account().reviewStatus = 1;
    const Coins before = MyUserData->money.get();
    openCentre();
    ASSERT_EQ(label(WT_FLAUNT), "领 取");
    tap(row(WT_FLAUNT)->find("btn_get"));
    // This row stays in the list and changes its label, while the row of the review below is taken
    // out once it is paid.
    ASSERT_TRUE(advanceUntil([] { return label(WT_FLAUNT) == "已领取"; }));
    EXPECT_EQ(MyUserData->money.get(), before + standin::kShareReward);

    ASSERT_EQ(label(WT_COMMENT), "领 取");
    tap(row(WT_COMMENT)->find("btn_get"));
    ASSERT_TRUE(advanceUntil([] { return row(WT_COMMENT) == nullptr; }));
    EXPECT_EQ(MyUserData->money.get(), before + standin::kShareReward + standin::kReviewReward);
    // row() is also null when the centre is closed, so finding another row shows that just the
    // review's row was removed.
    EXPECT_NE(row(WT_FLAUNT), nullptr);
}

} // namespace
} // namespace mj
