// The free rewards: what they give and when they may be collected. The base information tells of them too.
#pragma once

#include "standin/accounts.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace mj::standin {

/// Coins for each day of a cycle of signing in.
inline constexpr std::array<Coins, 5> kSignRewards{500, 1'000, 1'500, 2'000, 3'000};
inline constexpr int kSignCycle = static_cast<int>(kSignRewards.size());
/// Days on which a new player's gift may be collected, and what each gives.
inline constexpr Coins kNewGiftCoins = 3'000;
inline constexpr int kNewGiftTrumpets = 2;
inline constexpr int kNewGiftDays = 5;
/// The aid pays the broke line itself, which its information names as the coins a claim pays.
inline constexpr Coins kAidCoins = kBrokenLine;
inline constexpr int kAidsPerDay = 2;
/// The first-purchase pack: the price in yuan of the goods that it is, the coins that they buy, and the coins given
/// on top with a player's first purchase at that price.
inline constexpr int kFirstPackYuan = 6;
inline constexpr Coins kFirstPackCoins = 60'000;
inline constexpr Coins kFirstPackGift = 30'000;
inline constexpr Coins kShareReward = 500;
inline constexpr Coins kReviewReward = 1'000;

/// A treasure box: a task of playing a number of hands, whose box can also be opened early for a fee, or, for the
/// gold box, of buying for some yuan in a day. A day has so many boxes of each kind, after which that kind waits for
/// the next day; were the boxes endless, one bought early for less than it holds would pay again and again.
struct BoxTask {
    int id = 0; ///< 1 copper, 2 silver, 3 gold
    std::string_view name;
    int goal = 0;
    Coins reward = 0;
    Coins fee = 0;
    bool bought = false;
    int perDay = 1;
};
inline constexpr std::array kBoxTasks{BoxTask{1, "铜宝箱", 3, 1'000, 300, false, 3},
                                      BoxTask{2, "银宝箱", 8, 3'000, 1'000, false, 2},
                                      BoxTask{3, "金宝箱", 6, 10'000, 0, true}};

/// The day of the cycle that signing in on `day` would be, from 1.
inline int signCycleDay(const Account& account, int day) {
    if (account.signDay == day) return (account.signStreak - 1) % kSignCycle + 1;
    if (account.signDay == day - 1) return account.signStreak % kSignCycle + 1;
    return 1;
}
inline Coins signReward(const Account& account, int day) {
    return kSignRewards[signCycleDay(account, day) - 1];
}
/// What signing in on the day after `today` pays once today's sign-in is done, whether it is done yet or not: what the
/// sign-in's header and the lobby's farewell both promise.
inline Coins tomorrowsSignReward(const Account& account, int today) {
    return kSignRewards[signCycleDay(account, today) % kSignCycle];
}

inline bool newGiftOpen(const Account& account) {
    return account.giftDays < kNewGiftDays;
}

inline int boxProgress(const Account& account, const BoxTask& box, int day) {
    if (box.bought) return account.paidOn(day);
    const auto start = account.boxStart.find(box.id);
    // A task that the file says began after more hands than were played has none done yet.
    return std::max(0, account.handsPlayed() - (start == account.boxStart.end() ? 0 : start->second));
}
inline int boxesOpenedOn(const Account& account, const BoxTask& box, int day) {
    if (box.bought) return account.goldBoxDay == day ? 1 : 0;
    if (account.boxDay != day) return 0;
    const auto opened = account.boxesOpened.find(box.id);
    return opened == account.boxesOpened.end() ? 0 : opened->second;
}
/// Whether the day's boxes of that kind are all opened; a day's purchase opens one gold box.
inline bool boxOpenedFor(const Account& account, const BoxTask& box, int day) {
    return boxesOpenedOn(account, box, day) >= box.perDay;
}
inline bool anyBoxReady(const Account& account, int day) {
    return std::ranges::any_of(kBoxTasks, [&](const BoxTask& box) {
        return !boxOpenedFor(account, box, day) && boxProgress(account, box, day) >= box.goal;
    });
}

} // namespace mj::standin
