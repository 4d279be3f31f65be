#include "app/replies/welfare_entries.h"
#include "model/player/base_info_data.h"
#include "model/welfare/daily_gifts.h"
#include "screens/welfare/bankrupt_popu.h"
#include "screens/welfare/sign_award_popu.h"
#include "screens/welfare/welfare_popu.h"
#include "ui/windows/window_config.h"

namespace mj {
namespace {

using enum WelfareType;
using enum WelfareAwardStatus;

/// Every kind of reward on offer, with large rewards, the aid claimable and the sign-in done.
void stageWelfare() {
    MyBaseInfoData->flauntOpen.set(true);
    MyBaseInfoData->commentOpen.set(true);
    const auto set = [](WelfareType type, WelfareAwardStatus status, Coins money) {
        updateWelfareEntry(type, [&](WelfareInfo& entry) {
            entry.open.set(true);
            entry.status.set(status);
            entry.money = money;
            entry.totalTime = 99;
        });
    };
    set(WT_COMMENT, WAS_CANOT_GET, 99'999'999);
    set(WT_FLAUNT, WAS_CAN_GET, 88'888'888);
    set(WT_BANKRUPT, WAS_CAN_GET, 2'000'000);
    set(WT_GIFT, WAS_CANOT_GET, 0);
    set(WT_SIGN, WAS_HAS_GET, 0);
}

/// The third day of the cycle, not yet signed, with large amounts and a long line.
void stageSignIn() {
    SignAwardData& sign = *MySignAwardData;
    sign.clear();
    sign.title = "明天连续签到可领取##金币，断签就要从第一天重新开始";
    sign.tipsmoney = 8'888'888;
    sign.today = 3;
    sign.award = WAS_CAN_GET;
    for (const Coins coins : {500, 12'000, 99'999, 150'000, 9'999'999}) sign.add({.money = coins});
    sign.init.set(true);
}

} // namespace

// What the centre opens stands above it.
const bool kWelfareRow = windowRow<WelfarePopu>(
    {.layout = "welfarePopu", .zOrder = 36, .backHide = true, .stateRemove = true}, {}, stageWelfare);
const bool kSignAwardRow = windowRow<SignAwardPopu>(
    {.layout = "signAwardPopu", .zOrder = 42, .backHide = true, .stateRemove = true}, {}, stageSignIn);
const bool kBankruptRow =
    windowRow<BankruptPopu>({.layout = "bankruptPopu", .zOrder = 44, .backHide = true, .stateRemove = true},
                            [] { return BankruptAidShown{.getTime = 2, .totalTime = 99, .awardCoin = 123'456'789}; });

} // namespace mj
