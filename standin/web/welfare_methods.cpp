/*
 * Pays out the free rewards: signing in, the aid for the broke, the new player's gift, the share
 * and review rewards and the treasure boxes; it also tells of the first-purchase offer. Most
 * rewards come as a pair of calls, one that tells the status and one that collects, and both read
 * the same account fields, so what is shown and what is paid agree. A collecting call tests first
 * and changes the account only after the last refusal. Daily limits rest on a stored day number
 * compared with the server's today, so nothing has to be reset at midnight.
 */
#include "base/saturating.h"
#include "standin/server.h"
#include "standin/web/subjects.h"
#include "standin/web/welfare.h"

namespace mj::standin {
namespace {

// Each reward's status: 0 cannot be collected yet, 1 can be, 2 was collected.
constexpr int kNotYet = 0;
constexpr int kReady = 1;
constexpr int kCollected = 2;

// "today" and "tipsmoney" follow the cycle of five days: on cycle day 5, worth 3,000, tomorrow's
// coins wrap round to the first entry, 500. They read the same before and after today's sign-in.
void giveSignInfo(const WebCall& call) {
    const Account& account = call.account();
    const int today = call.server.today();
    Json days = Json::array();
    for (const Coins coins : kSignRewards) days.push(Json::object({{"money", coins}}));
    // The client shows tomorrow's coins between the two halves of the title, which stays as it is once the player
    // signs.
    call.reply(Json::object({{"title", "明天签到可领##金币"},
                             {"award", account.signDay == today ? kCollected : kReady},
                             {"tipsmoney", tomorrowsSignReward(account, today)},
                             {"today", signCycleDay(account, today)},
                             {"list", days}}));
}

void signIn(const WebCall& call) {
    Account& account = call.account();
    const int today = call.server.today();
    if (account.signDay == today) return call.refuse("今天已经签过到了");

    // After a streak of 5 that ended yesterday, the cycle day is 5 % 5 + 1 = 1, which pays 500.
    // The streak then becomes 6, and the reply's (6 - 1) % 5 + 1 is day 1 again.
    const Coins reward = signReward(account, today);
    // Has to come before `signDay` is overwritten, since it looks at the last day signed. A missed
    // day starts the streak at 1 again.
    account.signStreak = account.signDay == today - 1 ? saturatingSum(account.signStreak, 1) : 1;
    account.signDay = today;
    account.money += reward;
    call.reply(Json::object({{"money", account.money}, {"today", signCycleDay(account, today)}}),
               "签到成功，获得" + std::to_string(reward) + "金币");
}

// The stored count belongs to `aidDay`; on another day it is stale and counts as none.
int aidsTaken(const Account& account, int today) {
    return account.aidDay == today ? account.aidsTaken : 0;
}

void giveAidInfo(const WebCall& call) {
    const Account& account = call.account();
    const int taken = aidsTaken(account, call.server.today());
    // The day's limit is tested before the balance, so a player who has had both aids sees
    // "collected" even when broke. `giveAid` refuses in the same order.
    const int status = taken >= kAidsPerDay ? kCollected : account.money < kBrokenLine ? kReady : kNotYet;
    call.reply(Json::object({{"status", status}, {"now", taken}, {"times", kAidsPerDay}, {"money", kBrokenLine}}));
}

void giveAid(const WebCall& call) {
    Account& account = call.account();
    const int today = call.server.today();
    const int taken = aidsTaken(account, today);
    if (taken >= kAidsPerDay) return call.refuse("今天的破产补助已经领完了");
    if (account.money >= kBrokenLine) return call.refuse("您的金币还够用，暂时不能领取");

    account.aidDay = today;
    // Written from `taken` rather than incremented, because the stored count may still be that of
    // an earlier day: after two aids yesterday, today's first sets it to 1.
    account.aidsTaken = taken + 1;
    account.money += kAidCoins;
    call.reply(Json::object({{"money", account.money}}), "领取破产补助" + std::to_string(kAidCoins) + "金币");
}

/// The gift's items by id: what a day gives, or after a claim the new totals.
Json giftItems(Coins coins, int trumpets) {
    return Json::object({{std::to_string(static_cast<int>(ItemId::Money)), coins},
                         {std::to_string(static_cast<int>(ItemId::Trumpet)), trumpets}});
}

// Three cases: ready gives "award" 1 and no wait; collected today gives "award" 0 and the seconds
// left until tomorrow; all five collected gives 0 for "time", "award" and "open".
void giveNewGiftInfo(const WebCall& call) {
    const Account& account = call.account();
    const bool ready = newGiftOpen(account) && account.giftDay != call.server.today();
    // Collected today: the next day's gift waits until midnight.
    const std::int64_t wait = ready || !newGiftOpen(account) ? 0 : call.server.secondsToTomorrow();
    call.reply(Json::object({{"time", wait},
                             {"award", ready ? 1 : 0},
                             {"gif", giftItems(kNewGiftCoins, kNewGiftTrumpets)},
                             {"open", newGiftOpen(account) ? 1 : 0}}),
               "新手礼包每天可领一次，共" + std::to_string(kNewGiftDays) + "天");
}

void giveNewGift(const WebCall& call) {
    Account& account = call.account();
    const int today = call.server.today();
    if (!newGiftOpen(account)) return call.refuse("新手礼包已经领完了");
    if (account.giftDay == today) return call.refuse("今天的新手礼包已经领过了，明天再来吧");

    // Counts claims rather than days since the account began, so a skipped day loses nothing.
    // After the fifth claim the gift is closed and "next" in the reply is 0.
    ++account.giftDays;
    account.giftDay = today;
    account.money += kNewGiftCoins;
    addSaturating(account.trumpets, kNewGiftTrumpets);
    call.reply(
        Json::object({{"gif", giftItems(account.money, account.trumpets)}, {"next", newGiftOpen(account) ? 1 : 0}}),
        "恭喜获得" + std::to_string(kNewGiftCoins) + "金币和" + std::to_string(kNewGiftTrumpets) + "个喇叭");
}

/// The share and the review rewards, which a player earns once by doing something outside the game.
struct OnceReward {
    // A pointer to the account's field, so the three functions below serve both rewards; each
    // reward has a status field of its own.
    int Account::*status;
    Coins coins;
    int taskId;
};
constexpr OnceReward kShare{&Account::shareStatus, kShareReward, 1};
constexpr OnceReward kReview{&Account::reviewStatus, kReviewReward, 2};

void tellOnce(const WebCall& call, const OnceReward& reward) {
    const Account& account = call.account();
    call.reply(Json::object({{"status", account.*reward.status}, {"money", reward.coins}, {"id", reward.taskId}}));
}

void markDone(const WebCall& call, const OnceReward& reward) {
    int& status = call.account().*reward.status;
    // The status only rises: 0 becomes 1, while 1 and 2 stay. Doing the task again therefore
    // cannot make a collected reward collectable once more.
    status = std::max(status, kReady);
    call.reply(Json::object());
}

void collectOnce(const WebCall& call, const OnceReward& reward) {
    Account& account = call.account();
    // A reference into the account, so setting it below marks the reward as collected for good.
    int& status = account.*reward.status;
    if (status == kNotYet) return call.refuse("请先完成任务");
    if (status == kCollected) return call.refuse("奖励已经领取过了");

    status = kCollected;
    account.money += reward.coins;
    call.reply(Json::object({{"money", account.money}}), "奖励领取成功");
}

/// The task as the box shows it: the day's purchase goal as a whole, the hands as those still to play.
std::string boxTask(const BoxTask& box, int done) {
    if (box.bought) return "今日充值满" + std::to_string(box.goal) + "元即可开启";
    if (done >= box.goal) return "任务已完成，可以开启宝箱";
    return "再玩" + std::to_string(box.goal - done) + "局即可开启";
}

// An opened box shows as collected whatever its progress. "now" is capped at the goal: 12 hands
// towards a goal of 8 show as 8.
Json boxRow(const Account& account, const BoxTask& box, int day) {
    const int done = boxProgress(account, box, day);
    const bool opened = boxOpenedFor(account, box, day);
    return Json::object({{"id", box.id},
                         {"type", box.id},
                         {"title", box.name},
                         {"desc", std::to_string(box.reward) + "金币"},
                         {"remark", boxTask(box, done)},
                         {"goal", box.goal},
                         {"now", std::min(done, box.goal)},
                         {"fee", box.fee},
                         {"award", opened             ? kCollected
                                   : done >= box.goal ? kReady
                                                      : kNotYet},
                         {"next", opened ? 0 : 1}});
}

/// Both acts travel under one command, and the reply says which it answers.
void answerBoxes(const WebCall& call) {
    Account& account = call.account();
    const std::string act = call.params["act"].asString();
    // Used instead of `reply` and `refuse` because "act" has to stand beside "status" in the
    // envelope, in refusals too.
    const auto send = [&](int status, std::string_view message, Json data) {
        call.send(Json::object({{"status", status}, {"msg", message}, {"act", act}, {"data", std::move(data)}}));
    };

    if (act == "detail") {
        Json list = Json::array();
        for (const BoxTask& box : kBoxTasks) list.push(boxRow(account, box, call.server.today()));
        return send(1, {}, Json::object({{"list", list}, {"time", call.server.unixTime()}}));
    }
    if (act != "award") return send(0, "未知的操作", Json::object());

    const int id = call.params["id"].asInt();
    const auto box = std::ranges::find(kBoxTasks, id, &BoxTask::id);
    if (box == kBoxTasks.end()) return send(0, "宝箱不存在", Json::object());
    const int today = call.server.today();
    // Tested before progress and fee, so neither more hands nor coins can open a box beyond the
    // day's number.
    if (boxOpenedFor(account, *box, today))
        return send(0, "今天的" + std::string(box->name) + "已经开完了", Json::object());
    // Early means the goal is not reached. The gold box cannot be had early; the others cost their
    // fee, which the player must own before the reward is added. With 300 coins, an early copper
    // box leaves 300 - 300 + 1,000 = 1,000.
    const bool early = boxProgress(account, *box, today) < box->goal;
    if (early && box->bought) return send(0, "请先完成今日的充值任务", Json::object());
    if (early && account.money < box->fee) return send(0, "您金币不足，无法开启该宝箱", Json::object());

    Json data = Json::object({{"id", box->id}, {"type", 1}, {"cid", static_cast<int>(ItemId::Money)}});
    if (early) {
        account.money -= box->fee;
        data.set("fee", box->fee);
    }
    account.money += box->reward;
    // "num" is the new balance and "value" what the box held; "fee" is there only when one was
    // paid.
    data.set("num", account.money).set("value", box->reward);
    if (box->bought) {
        // Only the day is kept for the gold box, so it opens once a day however much was paid.
        account.goldBoxDay = today;
    } else {
        // The counts of all kinds share one day. They must be cleared before `boxDay` moves on, or
        // yesterday's silver boxes would count as today's once a copper one is opened.
        if (account.boxDay != today) account.boxesOpened.clear();
        account.boxDay = today;
        ++account.boxesOpened[box->id];
        // The next box counts from the hands played so far, so hands beyond the goal are not
        // carried over.
        account.boxStart[box->id] = account.handsPlayed();
        // Built after the count and the start are updated, so the row shows the next box with no
        // hands done. After the day's last one, such as the third copper box, "next" is left out.
        if (!boxOpenedFor(account, *box, today)) data.set("next", boxRow(account, *box, today));
    }
    send(1, "恭喜获得" + std::to_string(box->reward) + "金币", std::move(data));
}

// The title spells out the price and coins in words of its own, so it must be changed together
// with the constants. "award" is 2 or 0, never 1: the offer is bought, not collected here.
void giveFirstPayOffer(const WebCall& call) {
    const bool taken = call.account().hasPaid;
    call.reply(Json::object({{"open", taken ? 0 : 1},
                             {"title", "首次充值6元得6万金币，再送3万金币"},
                             {"money", kFirstPackCoins},
                             {"gif", kFirstPackGift},
                             {"award", taken ? 2 : 0},
                             {"rmb", kFirstPackYuan},
                             {"btn", "购 买"}}));
}

// All of these keep the default access and "mid" check, so each handler can count on a signed-in
// caller who acts for himself.
void addWelfareMethods(WebApi& api) {
    api.on("sign#getinfo", giveSignInfo);
    api.on("sign#getaward", signIn);
    api.on("bankrupt#bankruptData", giveAidInfo);
    api.on("user#bankrupt", giveAid);
    api.on("rggif#info", giveNewGiftInfo);
    api.on("rggif#award", giveNewGift);
    api.on("task#checksharestatus", [](const WebCall& call) { tellOnce(call, kShare); });
    api.on("task#doshare", [](const WebCall& call) { markDone(call, kShare); });
    api.on("task#award", [](const WebCall& call) { collectOnce(call, kShare); });
    api.on("taskopinion#opinionStatus", [](const WebCall& call) { tellOnce(call, kReview); });
    api.on("taskopinion#doOpinion", [](const WebCall& call) { markDone(call, kReview); });
    api.on("taskopinion#award", [](const WebCall& call) { collectOnce(call, kReview); });
    api.on("activity#taskbox", answerBoxes);
    api.on("activity#firstpay", giveFirstPayOffer);
}

} // namespace

// As with the other subjects, the initialiser does the registering, before `addWebSubjects` reads
// the list.
const bool kWelfareSubject = webSubject("welfare", addWelfareMethods);

} // namespace mj::standin
