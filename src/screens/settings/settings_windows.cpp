/*
 * Registers this folder's windows, each with its layout, stacking order and ways of closing. The
 * work happens while the constants are initialised: each one calls windowRow, and its value is
 * just what that call returns. Three rows also carry a stage function that fills the shared models
 * with sample data, the same models the popups read, so running one replaces what was there.
 */
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/welfare/lobby_news.h"
#include "screens/settings/activity_popu.h"
#include "screens/settings/anti_addiction_popu.h"
#include "screens/settings/notice_popu.h"
#include "screens/settings/settings_popu.h"
#include "screens/settings/update_popu.h"
#include "screens/settings/user_rule_popu.h"
#include "ui/windows/window_config.h"

namespace mj {
namespace {

/// A guest who may still bind a number, with a long name.
void stageGuest() {
    // Signed in, a visitor and not bound: the one state in which the settings offer to bind. The
    // long name makes the nickname's cut visible.
    UserData& user = *MyUserData;
    user.isLogin.set(true);
    user.userType.set(UserType::Visitor);
    user.nick.set("游客一二三四五六七八九十");
    MyBaseInfoData->bind.set(false);
    MyBaseInfoData->bindTip.set("绑定手机号，账号更安全");
}

void stageNotices() {
    // The second notice has no link text, so the list shows one item with a link and one without.
    NoticeData& notices = *MyNoticeData;
    notices.assign({Notice{.title = "新春活动",
                           .content = "春节期间每天登录即送金币，连续七天还有神秘大礼。\n活动时间：除夕至正月十五。",
                           .link_type = 2,
                           .link_content = "去商城看看",
                           .start_time = "2026-01-28"},
                    Notice{.title = "停服维护",
                           .content = "本周四凌晨两点至四点停服维护，给您带来的不便敬请谅解。",
                           .start_time = "2026-02-05"}});
    // Set after the notices are in place, because an open notice popup refills its list when this
    // turns true.
    notices.init.set(true);
}

void stageOffer() {
    UpdateData& offer = *MyUpdateData;
    // Status 1 lets the settings open the offer. With both `update` and `award` true, the popup's
    // button offers the update.
    offer.status = 1;
    offer.update = true;
    offer.award = true;
    offer.verstr = "1.7.0";
    offer.awardstr = "2,000金币";
    offer.title = "本次更新内容";
    offer.desc = "1. 新增四川血流玩法的好友房；\n2. 优化牌桌的出牌手感；\n3. 修复若干已知问题。";
    offer.setUrl("http://127.0.0.1/mahjong/download/v1/mahjong-1.7.0.zip");
    // Marks the offer as loaded, so the popup builds its view at once without asking the server.
    offer.init = true;
}

} // namespace

// Every one of them goes with the screen it was opened over.
const bool kSettingRow = windowRow<SettingPopu>(
    {.layout = "settingPopu", .zOrder = 22, .bgTouchHide = true, .backHide = true, .stateRemove = true}, {},
    stageGuest);
// Stacked above the settings at 22, from which it is opened; the update offer at 26 and the terms
// page at 28 follow the same order.
const bool kNoticeRow = windowRow<NoticePopu>(
    {.layout = "noticePopu", .zOrder = 24, .bgTouchHide = true, .backHide = true, .stateRemove = true}, {},
    stageNotices);
const bool kUpdateRow = windowRow<UpdatePopu>(
    {.layout = "updatePopu", .zOrder = 26, .bgTouchHide = true, .backHide = true, .stateRemove = true}, {}, stageOffer);
// The device's page lies over the whole of it; Back or the device's word closes it.
const bool kActivityRow = windowRow<ActivityPopu>(
    {.layout = "activityLayout", .zOrder = 46, .bgTouchHide = true, .backHide = true, .stateRemove = true});
const bool kUserRuleRow =
    windowRow<UserRulePopu>({.layout = "userRulePopu", .zOrder = 28, .backHide = true, .stateRemove = true}, [] {
        // Given as a function, so setting up this row's arguments does not itself read the web
        // base from Deployment.
        return UserRuleData{.title = "用户条款", .url = SettingPopu::rulePage("privacy_policy")};
    });
const bool kMessageRow = windowRow<MessagePopu>(
    {.layout = "activityLayout", .zOrder = 16, .bgTouchHide = true, .backHide = true, .stateRemove = true});
// Above the player's own page, which opens it.
const bool kAntiAddictionRow = windowRow<AntiAddictionPopu>(
    {.layout = "antiAddictionLayout", .zOrder = 42, .backHide = true, .stateRemove = true});

} // namespace mj
