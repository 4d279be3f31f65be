// The five free rewards of the welfare centre: sign-in, bankruptcy aid, the new-player gift, sharing and reviewing.
#include "app/platform/platform_manager.h"
#include "app/replies/reply_families.h"
#include "app/replies/reply_messages.h"
#include "app/replies/welfare_entries.h"
#include "app/requests/welfare_requests.h"
#include "base/enum_from.h"
#include "engine/event_dispatcher.h"
#include "model/economy/item_data.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/welfare/daily_gifts.h"
#include "ui/overlays/alarm_notice.h"
#include "ui/windows/game_window.h"

namespace mj::replies {
namespace {

using enum WebCommand;
using enum WelfareType;
using enum WelfareAwardStatus;

// A number that matches no status becomes WAS_CANOT_GET, so an unexpected code does not offer a
// reward for collection.
WelfareAwardStatus statusOf(int status) {
    return enumFrom(status, WAS_CANOT_GET);
}

/// Collecting a reward answers with the new coin total. Without one the balance stays.
void setCollectedCoins(const CoinTotal& total) {
    // The test is for presence, not for value: a total of 0 is applied, while an absent total
    // leaves the balance.
    if (total.money) MyUserData->setMoney(*total.money, true);
}

// list borrows CoinTotal for its shape. Here money is the reward of a day, not the player's
// balance.
struct SignDays {
    std::string title;
    int award = 0;
    Coins tipsmoney = 1000;
    int today = 1;
    std::vector<CoinTotal> list;
    void json(auto& io) { io("title", title)("award", award)("tipsmoney", tipsmoney)("today", today)("list", list); }
};

void onSignAwardResponse(const WebAnswer<SignDays>& reply) {
    if (!reply.ok()) return;
    const SignDays& data = reply.data;
    SignAwardData& sign = *MySignAwardData;
    // The days are added one by one below, so without the clear a second answer would append its
    // days to those of the first.
    sign.clear();
    sign.title = data.title;
    sign.award = statusOf(data.award);
    sign.tipsmoney = data.tipsmoney;
    sign.today = data.today;
    // A day without an amount is kept as 0 and not skipped, because the position in the list tells
    // the day: 100, none, 300 becomes 100, 0, 300, and the third day stays third.
    for (const CoinTotal& day : data.list) sign.add({.money = day.money.value_or(0)});
    sign.init.set(true);
    updateWelfareEntry(WT_SIGN, [&](WelfareInfo& entry) { entry.status.set(statusOf(data.award)); });
    // The lobby looks again at which popup to show.
    dispatch(ClosePopu{});
}

struct SignedIn {
    std::optional<Coins> money;
    /// The day of the cycle just signed.
    int today = 0;
    void json(auto& io) { io("money", money)("today", today); }
};

// The sign-in state is held both in MySignAwardData and in the welfare entry, so both are marked.
// The entry may be null while the centre is still waiting for other kinds.
void onSignGetAwardResponse(const WebAnswer<SignedIn>& reply) {
    if (!reply.ok()) return;
    MySignAwardData->award = WAS_HAS_GET;
    setCollectedCoins({.money = reply.data.money});
    if (auto entry = existingWelfareEntry(WT_SIGN)) entry->status.set(WAS_HAS_GET);
    dispatch(SignInCollected{.today = reply.data.today});
}

void onPoChanAwardResponse(const WebAnswer<CoinTotal>& reply) {
    if (!reply.ok(true)) return;
    // A turn is counted only when coins came with the answer. It is counted before the balance
    // changes below, so whatever reacts to the coins sees the turn as used.
    if (auto entry = existingWelfareEntry(WT_BANKRUPT); entry && reply.data.money) ++entry->getTime;
    reply.toast();
    // The aid's status follows the coins.
    setCollectedCoins(reply.data);
}

// now becomes the number of turns taken and times the number allowed: with now 1 and times 3, two
// turns remain.
struct BankruptAid {
    int status = 0;
    int now = 0;
    int times = 1;
    Coins money = 0;
    void json(auto& io) { io("status", status)("now", now)("times", times)("money", money); }
};

void onGetBankruptInfoResponse(const WebAnswer<BankruptAid>& reply) {
    if (!reply.succeeded()) return reply.toast();
    const BankruptAid& data = reply.data;
    const auto fill = [&](WelfareInfo& entry) {
        entry.status.set(statusOf(data.status));
        entry.getTime = data.now;
        entry.totalTime = data.times;
        entry.money = data.money;
    };
    // fill runs for each answer, but watchCoins is passed as the creation step, so later answers
    // to an entry already reported do not make it watch the coins again.
    updateWelfareEntry(WT_BANKRUPT, fill, [](WelfareInfo& created) { created.watchCoins(); });
}

void onNewGiftInfoResponse(const WebAnswer<NewGiftOffer>& reply) {
    if (!reply.succeeded()) return;
    NewGiftInfo& gift = NewGiftInfo::getInstance();
    gift.initData(reply.data, reply.msg);
    // Raised once initData has taken in the offer and its message, so a watcher of init finds the
    // gift ready to show.
    gift.init.set(true);
    updateWelfareEntry(WT_GIFT, [&](WelfareInfo& entry) { entry.status.set(statusOf(reply.data.award)); });
}

// The gift's state lives in NewGiftInfo and in the welfare entry, and both have to be closed
// together or one would go on showing a gift that is over.
void closeGift() {
    NewGiftInfo& gift = NewGiftInfo::getInstance();
    gift.open.set(false);
    gift.init.set(false);
    if (auto entry = existingWelfareEntry(WT_GIFT)) {
        entry->open.set(false);
        entry->status.set(WAS_HAS_GET);
    }
}

struct GiftTotals {
    /// The new totals, by item id.
    JsonMembers<Coins> gif;
    /// 1 when a further day's gift follows.
    int next = 0;
    /// `next` came as a number, rather than a text, which also asks for the next gift at once.
    bool nextAtOnce = false;
    void json(auto& io) {
        io("gif", gif)("next", next);
        // Reading next into an int loses how it was written, so the raw node is examined as well.
        // For 1 nextAtOnce is true; for "1" it is false.
        nextAtOnce = io.node()["next"].isNumber();
    }
};

void onNewGiftAwardResponse(const WebAnswer<GiftTotals>& reply) {
    if (!reply.succeeded()) return reply.toast("领取失败");
    const GiftTotals& data = reply.data;
    // These are new totals that replace the balance and the trumpet count, so the same answer
    // handled twice gives the same result. Other item ids are ignored.
    for (const auto& [key, total] : data.gif) {
        const int item = Json(key).asInt();
        if (item == static_cast<int>(ItemType::Money)) MyUserData->setMoney(total);
        if (item == static_cast<int>(ItemType::Trumpet)) MyPackageData->trumpetNum.set(static_cast<int>(total));
    }
    // The gift just collected is blocked before anything else is requested, so it cannot be
    // offered again while the answer about the next one is under way.
    NewGiftInfo::getInstance().award.set(WAS_CANOT_GET);
    // With 1 a further gift follows and its details are requested; any other value, including a
    // missing one, ends the series.
    if (data.next == 1) {
        requestGiftInfo(data.nextAtOnce);
    } else {
        closeGift();
    }
    dispatch(NewGiftCollected{});
    AlarmNotice::play(reply.msg);
}

struct TaskReward {
    int status = 0;
    Coins money = 0;
    // Used for the sharing task alone; the review task has the same shape but does not read it.
    int id = -1;
    void json(auto& io) { io("status", status)("money", money)("id", id); }
};

void onGetFlauntInfoResponse(const WebAnswer<TaskReward>& reply) {
    if (!reply.succeeded()) return reply.toast();
    const TaskReward& data = reply.data;
    const auto fill = [&](WelfareInfo& entry) {
        entry.status.set(statusOf(data.status));
        entry.money = data.money;
    };
    // Answers to an entry already reported change just its status and money. Whether it is open
    // and which task it belongs to are settled when it is created.
    updateWelfareEntry(WT_FLAUNT, fill, [&](WelfareInfo& created) {
        // Set before shareTaskAdapter runs, because the adapter may close the entry and a later
        // assignment would open it again.
        created.open.set(MyBaseInfoData->flauntOpen.get());
        created.taskId = data.id;
        // An edition without sharing closes the entry.
        PlatformManager::getInstance().shareTaskAdapter(&created);
    });
}

void onGetFlauntAwardResponse(const WebAnswer<CoinTotal>& reply) {
    if (!reply.succeeded()) return reply.toast("奖励领取失败");
    if (auto entry = existingWelfareEntry(WT_FLAUNT)) entry->status.set(WAS_HAS_GET);
    setCollectedCoins(reply.data);
    reply.toast("奖励领取成功");
}

void onCommentInfoRep(const WebAnswer<TaskReward>& reply) {
    if (!reply.succeeded()) return reply.toast();
    const TaskReward& data = reply.data;
    // updateWelfareEntry returns the entry it changed or made, not null, so the result is used
    // below without a check.
    const auto entry = updateWelfareEntry(WT_COMMENT, [&](WelfareInfo& item) {
        item.open.set(MyBaseInfoData->commentOpen.get());
        item.status.set(statusOf(data.status));
        item.money = data.money;
    });
    // The fill above sets open from the base info on every answer, so this closing has to be
    // repeated after it each time. A review whose reward is already collected would otherwise
    // reappear in the centre.
    if (entry->status.get() == WAS_HAS_GET || ShieldData::getInstance().commentAwardFlag.get()) entry->open.set(false);
}

// Success brings no status of its own, so the task is asked for again and onCommentInfoRep applies
// the result. The message is shown only on refusal.
void onCommentSuccRep(const WebAnswer<NoFields>& reply) {
    if (reply.succeeded()) return requestCommentInfo();
    reply.toast();
}

void onCommentAwardRep(const WebAnswer<CoinTotal>& reply) {
    if (!reply.succeeded()) return reply.toast("奖励领取失败");
    if (auto entry = existingWelfareEntry(WT_COMMENT)) {
        entry->status.set(WAS_HAS_GET);
        // A collected review reward leaves the centre at once; the sharing reward only changes its
        // status and stays open.
        entry->open.set(false);
    }
    setCollectedCoins(reply.data);
    reply.toast("奖励领取成功");
}

// The answer itself is not looked at: the base info is requested again whether the report was
// accepted or refused.
void onShareReported(const WebAnswer<NoFields>& /*reply*/) {
    requestBaseInfo();
}

} // namespace

// The three steps of the review task have a command each: its state, the report that it was done,
// and the collecting of its reward.
void addWelfareReplies(ReplyTable& table) {
    table.on(SIGN_AWARD_PHP_REQUEST, onSignAwardResponse);
    table.on(SIGN_GETAWARD_PHP_REQUEST, onSignGetAwardResponse);
    table.on(PO_CHAN_PHP_REQUEST, onPoChanAwardResponse);
    table.on(BANKRUPT_INFO_PHP_REQUEST, onGetBankruptInfoResponse);
    table.on(NEW_GIFT_INFO_PHP_REQUEST, onNewGiftInfoResponse);
    table.on(NEW_GIFT_AWARD_PHP_REQUEST, onNewGiftAwardResponse);
    table.on(FLAUNT_INFO_PHP_REQUEST, onGetFlauntInfoResponse);
    table.on(FLAUNT_AWARD_PHP_REQUEST, onGetFlauntAwardResponse);
    table.on(REPORT_SHARE_PHP_REQUEST, onShareReported);
    table.on(COMMENT_INFO_PHP_REQUEST, onCommentInfoRep);
    table.on(COMMENT_SUCC_PHP_REQUEST, onCommentSuccRep);
    table.on(COMMENT_AWARD_PHP_REQUEST, onCommentAwardRep);
}

} // namespace mj::replies
