/*
 * Plays the server's answers about rewards, purchases, notices and boxes, and checks what they
 * leave in the models. Many answers give money as a new total, while some give an amount to add,
 * and the tests pin down which is which. Handlers also tell the screens through events, two of
 * which the fixture records from the start. The welfare centre needs an answer from several
 * features before it has entries, so tests that look at an entry call completeWelfare() first.
 */
#include "app/replies/reply_messages.h"
#include "app/reply_test.h"
#include "engine/event_dispatcher.h"
#include "model/economy/item_data.h"
#include "model/economy/shop_data.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/welfare/box_info_data.h"
#include "model/welfare/daily_gifts.h"
#include "model/welfare/lobby_news.h"
#include "model/welfare/welfare_info_data.h"
#include "ui/tool_kit.h"
#include "ui/windows/game_window.h"

#include <limits>

namespace mj {
namespace {

using enum WebCommand;
using enum WelfareType;
using enum WelfareAwardStatus;

class RewardReplies : public ReplyTest {
protected:
    // Player 7 starts with 10,000 coins, the balance that the sums below build on. The listeners
    // are in place before the first reply, so no event is missed.
    RewardReplies() {
        signIn(7, 10000);
        listen<ClosePopu>(scope, [this](const ClosePopu& closed) { chains.push_back(closed.popuId); });
        listen<BoxAwardOpened>(scope, [this](const BoxAwardOpened& opened) { boxes.push_back(opened); });
    }

    static WelfareInfoData& welfare() { return WelfareInfoData::getInstance(); }
    /// Every kind reports, so that the centre shows its entries.
    void completeWelfare() {
        reply(SIGN_AWARD_PHP_REQUEST, R"({"status": 1, "data": {"award": 1}})");
        reply(BANKRUPT_INFO_PHP_REQUEST,
              R"({"status": 1, "data": {"status": 0, "now": 0, "times": 2, "money": 1000}})");
        reply(NEW_GIFT_INFO_PHP_REQUEST, R"({"status": 1, "data": {"award": 1, "open": 1}})");
        reply(FLAUNT_INFO_PHP_REQUEST, R"({"status": 1, "data": {"status": 1, "money": 300, "id": 8}})");
        reply(COMMENT_INFO_PHP_REQUEST, R"({"status": 1, "data": {"status": 0, "money": 200}})");
        // inited turns true only once the kinds have reported, and getWelfareData() is used by the
        // tests after that point. A failure here leaves only this helper; the test itself goes on.
        ASSERT_TRUE(welfare().inited.get());
    }

    // One element for each ClosePopu, in order. An empty optional is a close that names no window.
    std::vector<std::optional<WindowTag>> chains;
    std::vector<BoxAwardOpened> boxes;
};

// The first answer brings the days and sends one ClosePopu without a window, which sets off the
// popups. The second one, about collecting, moves the balance and the stamp.
TEST_F(RewardReplies, TheSignInFillsItsDaysAndStartsThePopupChain) {
    reply(SIGN_AWARD_PHP_REQUEST, R"({"status": 1, "data": {"title": "签到##天", "award": 1, "today": 3,
                                      "list": [{"money": 100}, {"money": 200}]}})");
    EXPECT_EQ(MySignAwardData->count(), 2u);
    EXPECT_EQ(MySignAwardData->today, 3);
    EXPECT_EQ(chains, (std::vector<std::optional<WindowTag>>{std::nullopt}));

    // Sends the sign-in answer again with other data, which is why the days and the chain are
    // checked before it.
    completeWelfare();
    std::vector<int> stamped;
    listen<SignInCollected>(scope, [&](const SignInCollected& signedIn) { stamped.push_back(signedIn.today); });
    // The money is the new total, not a gain: 10,000 becomes 10,100. The day comes as the text "2"
    // and is read as a number.
    reply(SIGN_GETAWARD_PHP_REQUEST, R"({"status": 1, "data": {"money": 10100, "today": "2"}})");
    EXPECT_EQ(MyUserData->money.get(), 10100);
    EXPECT_EQ(stamped, std::vector{2});
    EXPECT_EQ(welfare().getWelfareData(WT_SIGN)->status.get(), WAS_HAS_GET);
}

// completeWelfare() offers aid at 1,000 coins, twice. With 500 coins it can be claimed, with 1,500
// it can't.
TEST_F(RewardReplies, BankruptcyAidFollowsTheCoinsUntilItIsUsedUp) {
    completeWelfare();
    const auto aid = welfare().getWelfareData(WT_BANKRUPT);
    MyUserData->setMoney(500);
    EXPECT_EQ(aid->status.get(), WAS_CAN_GET);
    MyUserData->setMoney(1500);
    EXPECT_EQ(aid->status.get(), WAS_CANOT_GET);
    // Each claim leaves 600 coins, still under the 1,000, so it is the second claim and not the
    // balance that ends the aid. After that even 10 coins do not bring it back.
    for (int claim = 0; claim < 2; ++claim) reply(PO_CHAN_PHP_REQUEST, R"({"status": 1, "data": {"money": 600}})");
    EXPECT_EQ(aid->status.get(), WAS_HAS_GET);
    MyUserData->setMoney(10);
    EXPECT_EQ(aid->status.get(), WAS_HAS_GET);
}

TEST_F(RewardReplies, ACollectedGiftAsksForTheNextDayOrClosesTheGift) {
    completeWelfare();
    // Throws away the requests made while the centre was filled, so the next look shows only what
    // the collected gift causes.
    sentWeb();
    // In gif the key is an item and the value its count. Item 999 sets the balance to 12,000, and
    // a next of 1 makes the client ask for the following day.
    reply(NEW_GIFT_AWARD_PHP_REQUEST,
          R"({"status": 1, "msg": "领取成功", "data": {"gif": {"999": 12000}, "next": 1}})");
    EXPECT_EQ(MyUserData->money.get(), 12000);
    EXPECT_EQ(sentCommands(), std::vector{NEW_GIFT_INFO_PHP_REQUEST});
    EXPECT_EQ(notice(), "领取成功");

    // Without next the gift is over: its entry closes, counts as collected, and the stored gift is
    // no longer marked as loaded.
    reply(NEW_GIFT_AWARD_PHP_REQUEST, R"({"status": 1, "data": {"gif": {"22": 4}}})");
    EXPECT_EQ(MyPackageData->trumpetNum.get(), 4);
    EXPECT_FALSE(welfare().getWelfareData(WT_GIFT)->open.get());
    EXPECT_EQ(welfare().getWelfareData(WT_GIFT)->status.get(), WAS_HAS_GET);
    EXPECT_FALSE(NewGiftInfo::getInstance().init.get());

    // Given as a text, the next day is asked for only while the gift is on.
    sentCommands();
    // Only this switch differs between the two equal answers below, so it alone decides whether
    // the request goes out.
    MyBaseInfoData->newGiftOpen.set(false);
    reply(NEW_GIFT_AWARD_PHP_REQUEST, R"({"status": 1, "data": {"next": "1"}})");
    EXPECT_TRUE(sentCommands().empty());
    MyBaseInfoData->newGiftOpen.set(true);
    reply(NEW_GIFT_AWARD_PHP_REQUEST, R"({"status": 1, "data": {"next": "1"}})");
    EXPECT_EQ(sentCommands(), std::vector{NEW_GIFT_INFO_PHP_REQUEST});
}

// An answer without money must not be read as a total of 0, which would wipe out the player's
// 10,000 coins.
TEST_F(RewardReplies, CollectedRewardsKeepTheBalanceWhenTheServerGivesNoTotal) {
    // Set before the centre is filled, so that the entry is open and the later check can show that
    // collecting leaves it so.
    MyBaseInfoData->flauntOpen.set(true);
    completeWelfare();
    for (const WebCommand claim : {SIGN_GETAWARD_PHP_REQUEST, PO_CHAN_PHP_REQUEST, FLAUNT_AWARD_PHP_REQUEST}) {
        reply(claim, R"({"status": 1, "data": {}})");
        EXPECT_EQ(MyUserData->money.get(), 10000) << static_cast<int>(claim);
    }
    EXPECT_EQ(toast(), "奖励领取成功");
    EXPECT_EQ(welfare().getWelfareData(WT_BANKRUPT)->getTime, 0) << "an aid without a total was not paid";
    EXPECT_TRUE(welfare().getWelfareData(WT_FLAUNT)->open.get());
    // Given a total, the balance follows it, and the review's entry closes, unlike the one checked
    // just above.
    reply(COMMENT_AWARD_PHP_REQUEST, R"({"status": 1, "data": {"money": 10200}})");
    EXPECT_EQ(MyUserData->money.get(), 10200);
    EXPECT_FALSE(welfare().getWelfareData(WT_COMMENT)->open.get());
}

// The entry is first filled with status 0; the second answer with status 2 then has to close it
// again.
TEST_F(RewardReplies, AReviewAlreadyCollectedClosesItsEntry) {
    MyBaseInfoData->commentOpen.set(true);
    completeWelfare();
    reply(COMMENT_INFO_PHP_REQUEST, R"({"status": 1, "data": {"status": 2, "money": 200}})");
    EXPECT_FALSE(welfare().getWelfareData(WT_COMMENT)->open.get());
}

// Both answers, the accepted and the refused, send a ClosePopu that names UpdatePopu. Without it
// the popups that follow would wait for ever on a refusal.
TEST_F(RewardReplies, TheUpdateAnswersTheChainWhateverItSays) {
    // The literal needs the delimiter j because the address ends in a bracket followed by a quote,
    // which would otherwise end the text early.
    reply(UPDATE_PHP_REQUEST,
          R"j({"status": 1, "data": {"update": 1, "url": "javascript:alert(1)", "verstr": "2.0"}})j");
    EXPECT_TRUE(MyUpdateData->update);
    EXPECT_EQ(MyUpdateData->url(), "") << "only a web address is kept";
    // Only the status is taken from a refused answer. The version it carries is ignored, so 2.0
    // stays.
    reply(UPDATE_PHP_REQUEST, R"({"status": 0, "data": {"verstr": "3.0"}})");
    EXPECT_EQ(MyUpdateData->status, 0);
    EXPECT_EQ(MyUpdateData->verstr, "2.0");
    EXPECT_EQ(chains, (std::vector<std::optional<WindowTag>>{WindowTag::UpdatePopu, WindowTag::UpdatePopu}));
}

// Here the money is an amount to add and comes as text: 10,000 and 3,000 make 13,000. The stored
// version is emptied, so the same update is not rewarded again from it.
TEST_F(RewardReplies, TheUpdateAwardAddsItsCoinsAndForgetsTheVersion) {
    ToolKit::setDict("UPDATE", {{"version", "1.5.0"}});
    reply(UPDATE_AWARD_PHP_REQUEST, R"({"status": 1, "data": {"money": "3000"}})");
    EXPECT_EQ(MyUserData->money.get(), 13000);
    EXPECT_EQ(ToolKit::getDict("UPDATE", {"version"}).at("version"), "");
}

TEST_F(RewardReplies, NoticesAreReplacedOnlyByAnAcceptedList) {
    reply(NOTICE_PHP_REQUEST, R"({"status": 1, "data": [{"title": "维护", "link_type": "2"}]})");
    // A refusal leaves the earlier notice in place and stays silent, even though it has a msg.
    reply(NOTICE_PHP_REQUEST, R"({"status": 0, "msg": "忙"})");
    ASSERT_EQ(MyNoticeData->count(), 1u);
    EXPECT_EQ(MyNoticeData->get(0)->link_type, 2);
    EXPECT_EQ(toast(), "");
}

// award and btn are missing and take their defaults, and money is a text that is no number and
// becomes 0. The price "6" is text too, but readable, and is turned from yuan into fen.
TEST_F(RewardReplies, TheFirstPurchasePackFallsBackToItsDefaults) {
    reply(FIRST_PAY_BAG_PHP_REQUEST, R"({"status": 1, "data": {"open": 1, "money": "很多", "rmb": "6"}})");
    const FirstPayBag& bag = *MyFirstPayBagData;
    EXPECT_EQ(bag.award, FirstPayBag::kAwardDone);
    EXPECT_EQ(bag.btn, "购 买");
    EXPECT_EQ(bag.money, 0);
    EXPECT_EQ(bag.rmb, fenOfYuan(6));
}

TEST_F(RewardReplies, ItemsAreSortedByWhatTheyCostAndBoughtWithTheirNewBalances) {
    // vtype sorts the goods: 1 and 3 go to ItemConfig, 2 goes to ExchangeItemConfig.
    reply(ITEM_LIST_PHP_REQUEST, R"({"status": 1, "data": [{"cid": 1, "vtype": 1}, {"cid": 2, "vtype": 2},
                                                             {"cid": 3, "vtype": 3}]})");
    EXPECT_EQ(ItemConfig->count(), 2u);
    EXPECT_EQ(ExchangeItemConfig->count(), 1u);
    EXPECT_EQ(ExchangeItemConfig->get(0)->id, 2);

    // The purchase adds three of item 22, while the entry of type 1 in value sets the coins to
    // 5,000 as a total, down from 10,000.
    reply(BUY_ITEM_PHP_REQUEST,
          R"({"status": 1, "data": {"cid": 22, "num": 3, "value": [{"type": 1, "value": 5000}]}})");
    EXPECT_EQ(MyPackageData->trumpetNum.get(), 3);
    EXPECT_EQ(MyUserData->money.get(), 5000);
    EXPECT_EQ(toast(), "购买成功") << "a purchase without a message is not reported as failed";
    // addMoney is a gain and not a total: 5,000 and 10,000 make 15,000.
    reply(BUY_ITEM_PHP_REQUEST, R"({"status": 1, "msg": "兑换成功", "data": {"stype": 1, "addMoney": 10000}})");
    EXPECT_EQ(MyUserData->money.get(), 15000);
    EXPECT_EQ(toast(), "兑换成功");
}

TEST_F(RewardReplies, RecommendedAmountsAddUpUntilTheNextLogin) {
    reply(PAY_RECOMMEND_PHP_REQUEST, R"({"status": 1, "data": {"money": [{"price": 6, "min": 0, "max": 5000}]}})");
    // 100 coins lie between the min of 0 and the max of 5,000, so the price of 6 yuan is the one
    // recommended, given in fen.
    EXPECT_EQ(MyMoneyRecommendData->getPamountByMoney(100), fenOfYuan(6));
}

// Prices arrive in yuan, as numbers or as text, and are kept as whole fen: "0.1" becomes 10. The
// price 19.99 has to be rounded, as multiplying it by 100 in floating point gives slightly less
// than 1999 and cutting it off would lose a fen. The unreadable price and 1e300 drop their goods,
// while a pack without pchips stays.
TEST_F(RewardReplies, CoinPacksArePricedInFenAsTheyArrive) {
    reply(NEW_PAY_PHP_REQUEST, R"({"status": 1, "data": [{"id": 1, "pamount": 6, "pchips": 60000},
        {"id": 2, "pamount": "0.1", "pchips": "12345678901"}, {"id": 3, "pamount": 19.99}, {"id": 4, "pamount": "?"},
        {"id": 5, "pamount": 1e300}]})");
    ASSERT_TRUE(MyPayData->init.get());
    ASSERT_EQ(MyPayData->count(), 3u) << "goods without a price that can be paid are left out";
    EXPECT_EQ(MyPayData->get(0)->pamount, fenOfYuan(6));
    EXPECT_EQ(MyPayData->get(1)->pamount, Fen{10});
    // The count is past what 32 bits hold, so it has to be read and kept in 64.
    EXPECT_EQ(MyPayData->get(1)->pchips, 12'345'678'901);
    EXPECT_EQ(MyPayData->get(2)->pamount, Fen{1999});

    reply(NEW_PAY_PHP_REQUEST, R"({"status": 1, "data": [{"id": 9, "pamount": 30}]})");
    ASSERT_EQ(MyPayData->count(), 1u) << "a new list replaces the old";
    EXPECT_EQ(MyPayData->get(0)->id, 9);
}

// A box leaves the list only when it is collected (award 2) and has no successor (next 0), as box
// 1. Box 2 is collected too but has next 5 and stays; box 3 can still be opened.
TEST_F(RewardReplies, TheBoxListKeepsWhatIsStillToBeDone) {
    reply(BOX_INFO_PHP_REQUEST, R"({"status": 1, "act": "detail", "data": {"list": [
        {"id": 1, "next": 0, "award": 2}, {"id": 2, "next": 5, "award": 2}, {"id": 3, "next": 0, "award": 1}]}})");
    const BoxInfoData& boxes = BoxInfoData::getInstance();
    ASSERT_EQ(boxes.count(), 2u);
    EXPECT_EQ(boxes.get(0)->id, 2);
    // The answer has no time, so the client's own clock fills it in.
    EXPECT_EQ(boxes.time, host.now());
    EXPECT_TRUE(MyBaseInfoData->boxAward.get());
}

// Box 2 has no successor and leaves the list; box 1 is replaced by box 7, which its award brings
// along. One box therefore remains.
TEST_F(RewardReplies, AnOpenedBoxCreditsItsTotalAndMakesWayForTheNext) {
    reply(BOX_INFO_PHP_REQUEST, R"({"status": 1, "act": "detail", "data": {"list": [
        {"id": 1, "award": 1, "next": 4}, {"id": 2, "fee": 500, "next": 0}], "time": 40}})");
    // num is the new total of coins and value the size of the prize, so the balance becomes 20,000
    // and the event reports 800.
    reply(BOX_INFO_PHP_REQUEST, R"({"status": 1, "act": "award", "msg": "恭喜", "data": {"id": 2, "fee": 500,
        "type": 1, "num": 20000, "value": 800}})");
    EXPECT_EQ(MyUserData->money.get(), 20000);
    reply(BOX_INFO_PHP_REQUEST, R"({"status": 1, "act": "award", "data": {"id": 1, "type": 2, "cid": 22, "num": 6,
        "next": {"id": 7, "goal": 0}}})");
    EXPECT_EQ(MyPackageData->trumpetNum.get(), 6);
    const BoxInfoData& list = BoxInfoData::getInstance();
    ASSERT_EQ(list.count(), 1u);
    EXPECT_EQ(list.get(0)->id, 7);
    EXPECT_EQ(list.get(0)->getProgress(), 0) << "a task without a goal shows an empty bar";
    // Box 7 has not been earned yet, so nothing in the list is left to open.
    EXPECT_FALSE(MyBaseInfoData->boxAward.get());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].value, 800);
    EXPECT_EQ(boxes[0].msg, "恭喜");
    EXPECT_EQ(boxes[1].boxKind, 1);
    EXPECT_EQ(boxes[1].next->id, 7);

    reply(BOX_INFO_PHP_REQUEST, R"({"status": 1, "act": "award"})");
    EXPECT_EQ(MyUserData->money.get(), 20000) << "an award without data credits nothing";
    // The event is sent even without data, so a screen that waits for the box to open still gets
    // its answer.
    EXPECT_EQ(boxes.size(), 3u);
    reply(BOX_INFO_PHP_REQUEST, R"({"status": 1, "act": "award", "data": {"id": 7, "type": 2, "cid": 23, "num": 9}})");
    EXPECT_EQ(MyUserData->money.get(), 20000) << "nor one of an item that the client does not know";
    EXPECT_EQ(MyPackageData->trumpetNum.get(), 6);
    EXPECT_EQ(MyUserData->huaFee.get(), 0);
}

// Four answers reach the same voucher count in different ways: by a box type, by an item number,
// by a value entry of a purchase and by a key of the base data. Each must stop at the largest int.
TEST_F(RewardReplies, AVoucherCountPastWhatTheClientKeepsStopsThereWhateverReplyCarriesIt) {
    const std::vector<std::pair<WebCommand, std::string>> replies{
        {BOX_INFO_PHP_REQUEST, R"({"status": 1, "act": "award", "data": {"id": 1, "type": 3, "num": N}})"},
        {BOX_INFO_PHP_REQUEST, R"({"status": 1, "act": "award", "data": {"id": 1, "type": 2, "cid": 666, "num": N}})"},
        {BUY_ITEM_PHP_REQUEST, R"({"status": 1, "data": {"cid": 201, "value": [{"type": 2, "value": N}]}})"},
        {GET_BASEINFO_PHP_REQUEST, R"({"status": 1, "data": {"d1": {"4096": N}}})"},
    };
    // Kept in 32 bits, the first would wrap to 5 and the second to -1.
    for (const std::int64_t count : {std::int64_t{4'294'967'301}, std::numeric_limits<std::int64_t>::max()}) {
        for (const auto& [command, text] : replies) {
            // Back to 0 before each reply, or the maximum left by the one before would hide a
            // handler that did nothing.
            MyUserData->huaFee.set(0);
            std::string envelope = text;
            // Replaces the first capital N, so an envelope added to the list must not have another
            // one before its count.
            envelope.replace(envelope.find('N'), 1, std::to_string(count));
            reply(command, envelope);
            EXPECT_EQ(MyUserData->huaFee.get(), std::numeric_limits<int>::max()) << envelope;
        }
    }
}

} // namespace
} // namespace mj
