/*
 * Sends the requests for the base configuration, the base information and the welfare rewards. The
 * gift, share and comment requests consult the switches in the base information first; when one is
 * off, they close the local entry instead of sending. The bankruptcy aid opens a window from its
 * entry, and the last function sends whatever the shield flags leave visible.
 */
#include "app/requests/welfare_requests.h"
#include "ui/windows/window_manager.h"

#include "app/popup_doors.h"
#include "app/replies/welfare_entries.h"
#include "app/requests/room_requests.h"
#include "base/json_fields.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/welfare/daily_gifts.h"
#include "net/socket_mgr.h"

namespace mj {
namespace {

using enum WebCommand;
using enum WelfareType;
using enum WelfareAwardStatus;

/// Which entries the base information and the base configuration answer with.
Json bitMasks(int staticPart, int playerPart) {
    // Both numbers are sets of bits: 0x10f, for instance, has bits 0 to 3 and bit 8 set.
    return Json::object({{"cfgParam", Json::object({{"s1", staticPart}, {"d1", playerPart}})}});
}

void send(WebCommand command, bool shade, Json params = Json::object()) {
    GameSocketMgr->sendMsg(command, std::move(params), shade);
}

} // namespace

void requestBaseConfig() {
    const FanXingConfig stored = FanXingConfig::load();
    // Names stored earlier are put to use before the server answers. Text that does not decode to
    // a filled object leaves the current names as they are.
    if (const Json names = Json::decode(stored.jsonString); names.isObject() && !names.empty()) {
        FanXingNames::Table table;
        JsonReader::read(names, table);
        FanXingNames cached;
        cached.fill(table);
        *MyFanXingConfig = std::move(cached);
    }
    send(GET_BASECONFIG_PHP_REQUEST, true, bitMasks(0x01, 0xf).set("time", stored.time));
}

void requestBaseInfo() {
    send(GET_BASEINFO_PHP_REQUEST, false, bitMasks(0x10f, 0xfffff));
}

void requestBoxAward() {
    if (WindowManager::getInstance().containsWindowByTag(WindowTag::BoxPopu)) return global_request_boxinfo(true);
    // A single bit, 13, of the twenty that `requestBaseInfo` asks for, so the answer is limited to
    // that entry.
    send(BASEINFO_BOX_PHP_REQUEST, false, bitMasks(0x00, 0x2000));
}

void requestGiftInfo(bool force) {
    if (force || MyBaseInfoData->newGiftOpen.get()) return send(NEW_GIFT_INFO_PHP_REQUEST, false);
    NewGiftInfo& gift = NewGiftInfo::getInstance();
    // The gift's own flags and its welfare entry are closed together, so that the two agree.
    gift.open.set(false);
    gift.init.set(false);
    updateWelfareEntry(WT_GIFT, [](WelfareInfo& entry) {
        entry.open.set(false);
        entry.status.set(WAS_HAS_GET);
    });
}

void requestFlauntInfo() {
    if (MyBaseInfoData->flauntOpen.get()) return send(FLAUNT_INFO_PHP_REQUEST, true);
    // Only the open flag changes; the status stays, unlike for the gift and the comment.
    updateWelfareEntry(WT_FLAUNT, [](WelfareInfo& entry) { entry.open.set(false); });
}

void requestCommentInfo() {
    if (MyBaseInfoData->commentOpen.get()) return send(COMMENT_INFO_PHP_REQUEST, true);
    updateWelfareEntry(WT_COMMENT, [](WelfareInfo& entry) {
        entry.open.set(false);
        entry.status.set(WAS_CANOT_GET);
    });
}

void requestGetFlauntAward() {
    // The welfare popup offers the award only from the share entry.
    if (const auto entry = existingWelfareEntry(WT_FLAUNT)) {
        send(FLAUNT_AWARD_PHP_REQUEST, true, Json::object({{"id", entry->taskId}}));
    }
}

void requestBankruptInfo() {
    send(BANKRUPT_INFO_PHP_REQUEST, true);
}

bool openBankruptAid() {
    const auto entry = existingWelfareEntry(WT_BANKRUPT);
    if (!entry) return false;
    // The entry's count is raised by one for display: with 1 there, the window gets 2.
    const BankruptAidShown shown{
        .getTime = entry->getTime + 1, .totalTime = entry->totalTime, .awardCoin = entry->money};
    return WindowManager::getInstance().open<BankruptDoor>(shown, WindowStyle::POPUP) != nullptr;
}

void requestCommentAward() {
    send(COMMENT_AWARD_PHP_REQUEST, true);
}

void dealBusinessAfterShield() {
    const ShieldData& shield = ShieldData::getInstance();
    // The three flags are independent, and a set one suppresses its request. Only the activity
    // request puts up the shade.
    if (!shield.noticeFlag.get()) send(NOTICE_PHP_REQUEST, false);
    if (!shield.updateFlag.get()) send(UPDATE_PHP_REQUEST, false);
    if (!shield.activityFlag.get()) send(GET_ACTRELATED_PHP_REQUEST, true);
}

} // namespace mj
