// The five free rewards of the welfare centre: sign-in, bankruptcy aid, the new-player gift, sharing and reviewing.
#include "app/app.h"
#include "app/platform/platform_manager.h"
#include "app/replies/reply_families.h"
#include "app/replies/welfare_entries.h"
#include "app/requests/welfare_requests.h"
#include "engine/event_dispatcher.h"
#include "model/economy/item_data.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/welfare/daily_gifts.h"
#include "ui/overlays/alarm_notice.h"
#include "ui/windows/game_window.h"
#include "ui/windows/window_manager.h"

namespace mj::replies {
namespace {

using enum WebCommand;
using enum WelfareType;
using enum WelfareAwardStatus;

WelfareAwardStatus statusOf(const Json& value) {
    return enumFrom(value.asInt(), WAS_CANOT_GET);
}

/// Collecting a reward answers with the new coin total. Without one the balance stays.
void setCollectedCoins(const Json& reply) {
    if (const auto total = reply["data"]["money"].toInt64()) MyUserData->setMoney(*total, true);
}

void onSignAwardResponse(const Json& reply) {
    if (!App::checkResponseOk(reply)) return;
    const Json& data = reply["data"];
    SignAwardData& sign = *MySignAwardData;
    sign.clear();
    sign.title = data["title"].asString();
    sign.award = statusOf(data["award"]);
    sign.tipsmoney = data["tipsmoney"].asInt64(1000);
    sign.today = data["today"].asInt(1);
    for (const Json& day : data["list"].items()) sign.add({.money = day["money"].asInt64()});
    sign.init.set(true);
    updateWelfareEntry(WT_SIGN, [&](WelfareInfo& entry) { entry.status.set(statusOf(data["award"])); });
    // The lobby looks again at which popup to show.
    dispatch(ClosePopu{});
}

void onSignGetAwardResponse(const Json& reply) {
    if (!App::checkResponseOk(reply)) return;
    MySignAwardData->award = WAS_HAS_GET;
    setCollectedCoins(reply);
    if (auto entry = existingWelfareEntry(WT_SIGN)) entry->status.set(WAS_HAS_GET);
    publish(SIGN_GETAWARD_PHP_REQUEST, reply);
}

void onPoChanAwardResponse(const Json& reply) {
    if (!App::checkResponseOk(reply, true)) return;
    const Json& money = reply["data"]["money"];
    if (auto entry = existingWelfareEntry(WT_BANKRUPT); entry && money.exists()) ++entry->getTime;
    toastMessage(reply);
    // The aid's status follows the coins.
    setCollectedCoins(reply);
}

void onGetBankruptInfoResponse(const Json& reply) {
    if (!succeeded(reply)) return toastMessage(reply);
    const Json& data = reply["data"];
    const auto fill = [&](WelfareInfo& entry) {
        entry.status.set(statusOf(data["status"]));
        entry.getTime = data["now"].asInt();
        entry.totalTime = data["times"].asInt(1);
        entry.money = data["money"].asInt64();
    };
    updateWelfareEntry(WT_BANKRUPT, fill, [](WelfareInfo& created) { created.watchCoins(); });
}

void onNewGiftInfoResponse(const Json& reply) {
    if (!succeeded(reply)) return;
    const Json& data = reply["data"];
    NewGiftInfo& gift = NewGiftInfo::getInstance();
    gift.initData(data, reply["msg"].asString());
    gift.init.set(true);
    updateWelfareEntry(WT_GIFT, [&](WelfareInfo& entry) { entry.status.set(statusOf(data["award"])); });
}

void closeGift() {
    NewGiftInfo& gift = NewGiftInfo::getInstance();
    gift.open.set(false);
    gift.init.set(false);
    if (auto entry = existingWelfareEntry(WT_GIFT)) {
        entry->open.set(false);
        entry->status.set(WAS_HAS_GET);
    }
}

void onNewGiftAwardResponse(const Json& reply) {
    if (!succeeded(reply)) return toastMessage(reply, "领取失败");
    const Json& data = reply["data"];
    const Json& totals = data["gif"];
    forEachMember(totals, [](const std::string& key, const Json& total) {
        const int item = Json(key).asInt();
        if (item == static_cast<int>(ItemType::Money)) MyUserData->setMoney(total.asInt64());
        if (item == static_cast<int>(ItemType::Trumpet)) MyPackageData->trumpetNum.set(total.asInt());
    });
    NewGiftInfo::getInstance().award.set(WAS_CANOT_GET);
    if (data["next"].asInt() == 1) {
        requestGiftInfo(data["next"].isNumber());
    } else {
        closeGift();
    }
    if (GameWindow* popup = WindowManager::getInstance().containsWindowByTag(WindowTag::NewGiftPopu))
        popup->dismiss(true);
    AlarmNotice::play(reply["msg"].asString());
}

void onGetFlauntInfoResponse(const Json& reply) {
    if (!succeeded(reply)) return toastMessage(reply);
    const Json& data = reply["data"];
    const auto fill = [&](WelfareInfo& entry) {
        entry.status.set(statusOf(data["status"]));
        entry.money = data["money"].asInt64();
    };
    updateWelfareEntry(WT_FLAUNT, fill, [&](WelfareInfo& created) {
        created.open.set(MyBaseInfoData->flauntOpen.get());
        created.taskId = data["id"].asInt(-1);
        // An edition without sharing closes the entry.
        PlatformManager::getInstance().shareTaskAdapter(&created);
    });
}

void onGetFlauntAwardResponse(const Json& reply) {
    if (!succeeded(reply)) return toastMessage(reply, "奖励领取失败");
    if (auto entry = existingWelfareEntry(WT_FLAUNT)) entry->status.set(WAS_HAS_GET);
    setCollectedCoins(reply);
    toastMessage(reply, "奖励领取成功");
}

void onCommentInfoRep(const Json& reply) {
    if (!succeeded(reply)) return toastMessage(reply);
    const Json& data = reply["data"];
    const auto entry = updateWelfareEntry(WT_COMMENT, [&](WelfareInfo& item) {
        item.open.set(MyBaseInfoData->commentOpen.get());
        item.status.set(statusOf(data["status"]));
        item.money = data["money"].asInt64();
    });
    if (entry->status.get() == WAS_HAS_GET || ShieldData::getInstance().commentAwardFlag.get()) entry->open.set(false);
}

void onCommentSuccRep(const Json& reply) {
    if (succeeded(reply)) return requestCommentInfo();
    toastMessage(reply);
}

void onCommentAwardRep(const Json& reply) {
    if (!succeeded(reply)) return toastMessage(reply, "奖励领取失败");
    if (auto entry = existingWelfareEntry(WT_COMMENT)) {
        entry->status.set(WAS_HAS_GET);
        entry->open.set(false);
    }
    setCollectedCoins(reply);
    toastMessage(reply, "奖励领取成功");
}

} // namespace

void addWelfareReplies(ReplyTable& table) {
    table[SIGN_AWARD_PHP_REQUEST] = onSignAwardResponse;
    table[SIGN_GETAWARD_PHP_REQUEST] = onSignGetAwardResponse;
    table[PO_CHAN_PHP_REQUEST] = onPoChanAwardResponse;
    table[BANKRUPT_INFO_PHP_REQUEST] = onGetBankruptInfoResponse;
    table[NEW_GIFT_INFO_PHP_REQUEST] = onNewGiftInfoResponse;
    table[NEW_GIFT_AWARD_PHP_REQUEST] = onNewGiftAwardResponse;
    table[FLAUNT_INFO_PHP_REQUEST] = onGetFlauntInfoResponse;
    table[FLAUNT_AWARD_PHP_REQUEST] = onGetFlauntAwardResponse;
    table[REPORT_SHARE_PHP_REQUEST] = [](const Json&) { requestBaseInfo(); };
    table[COMMENT_INFO_PHP_REQUEST] = onCommentInfoRep;
    table[COMMENT_SUCC_PHP_REQUEST] = onCommentSuccRep;
    table[COMMENT_AWARD_PHP_REQUEST] = onCommentAwardRep;
}

} // namespace mj::replies
