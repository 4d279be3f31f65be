/*
 * Shows one player's card from a record shared with the opener. The set-up binds the nodes to the
 * record's properties and, if the record is not yet filled, asks the server for the profile; the
 * reply is written into that same record, and the bindings carry it to the nodes. The friend row
 * is worked out anew whenever the friend list or the record's online flag changes.
 */
#include "screens/social/rank_user_popu.h"

#include "app/replies/reply_messages.h"
#include "app/requests/friend_requests.h"
#include "base/json_fields.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "model/social/friend_data.h"
#include "net/socket_mgr.h"
#include "protocol/packets/friend_requests.h"
#include "screens/social/player_profile.h"
#include "screens/social/rank_requests.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/text.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {
namespace {

// The player's friend info as JSON text, which goes along with both the add and the delete
// request.
std::string friendInfoOf(const PlayerCard& player) {
    return toJson(player.packFriendInfo()).encode();
}

} // namespace

void RankUserPopu::fill(const RankUserData& data) {
    m_shown = data;
    // An opener without a player gets a blank card, so the other methods can dereference
    // m_shown.player without a check.
    if (!m_shown.player) m_shown.player = std::make_shared<PlayerCard>(Sex::Woman);
    PlayerCard& player = *m_shown.player;

    find<Text>("img_bg/text_id").setText(std::to_string(player.id.value));
    auto& frame = find("img_bg/img_portrait");
    auto& head = frame.add<Mask>("common/female.png", "rank/head_mask.png");
    head.setName("img_head");
    head.setSize(frame.getSize().width - 13, frame.getSize().height - 12);
    head.align(kAlignCenter);
    // Comes after the head has been added and named, because bindFields looks it up by its path.
    bindFields();
    // A filled record already has its picture addresses and needs no request; otherwise the
    // profile is asked for and onProfile fills the record.
    if (player.init.get()) {
        player.setSex(player.sex.get());
        player.setHeadUrlFrom(player.bimg, player.simg);
    } else {
        GameSocketMgr->sendMsg(PlayerInfoRequest{.mid = player.id}, false);
    }
    listen<PlayerProfileLoaded>(*this, [this](const PlayerProfileLoaded& profile) { onProfile(profile); });

    find<Button>("img_bg/friend_view/add_friend_btn").setOnClick([this] {
        const PlayerCard& shown = *m_shown.player;
        // The tip appears only if the request function reports success.
        if (globalRequestAddFriend(shown.id, friendInfoOf(shown))) AlarmTip::play("成功发送好友邀请，请耐心等待");
    });
    find<Button>("img_bg/friend_view/del_friend_btn").setOnClick([this] { askDelete(); });
    find<Button>("img_bg/friend_view/track_friend_btn").setOnClick([this] {
        GameSocketMgr->sendMsg(Friend_Track_Friend{.iUserId = MyUserData->id.get(), .iFriendId = m_shown.player->id});
    });
    // Not every record has an online flag of its own. Without one, the row is refreshed by the
    // friend list alone.
    if (Property<bool>* online = player.online()) online->bind(*this, [this](bool) { freshFriendView(); });
    MyFriendData->changed.bind(*this, [this](bool changed) {
        if (changed) freshFriendView();
    });
    freshFriendView();
}

void RankUserPopu::bindFields() {
    PlayerCard& player = *m_shown.player;
    auto& head = find<Mask>("img_bg/img_portrait/img_head");
    player.bindHead(*this, [&head](const std::string& file) { head.setFile(file); });
    player.level.bindNow(*this, [this](const std::string& level) {
        // A level that is still empty reads "Lv.1".
        find<Text>("img_bg/text_lv").setText("Lv." + (level.empty() ? "1" : level));
    });
    // A nickname of wide letters is cut shorter, so that it ends within its box, before the sex mark.
    auto& nick = find<Text>("img_bg/text_nick");
    // Measured once, before a nickname is set, so that each later cut works against the same
    // width.
    const float room = nick.getSize().width;
    player.nick.bindNow(*this, [this, &nick, room](const std::string&) {
        cutToFit(nick, textOrSpace(m_shown.player->nick.get()), 12, room);
    });
    player.winpro.bindNow(
        *this, [this](const std::string& rate) { find<Text>("img_bg/text_win_rate").setText(textOrSpace(rate)); });
    player.money.bindNow(
        *this, [this](Coins money) { find<Text>("img_bg/text_coin").setText(ToolKit::skipMoney(money) + "金币"); });
    player.playstr.bindNow(
        *this, [this](const std::string& record) { find<Text>("img_bg/text_score").setText(textOrSpace(record)); });
    player.sex.bindNow(*this, [this](Sex sex) {
        find<Image>("img_bg/img_sex").setFile(sex == Sex::Man ? "common/male_icon.png" : "common/female_icon.png");
    });
}

// A failure shows the server's message, or a stock one if that is empty, and leaves the card as it
// was. The event is heard for any player's profile, so a successful reply with another id is
// dropped.
void RankUserPopu::onProfile(const PlayerProfileLoaded& profile) {
    if (!profile.succeeded) {
        AlarmTip::play(profile.msg.empty() ? std::string("获取玩家信息失败，请稍后重试！") : profile.msg);
        return;
    }
    PlayerCard& player = *m_shown.player;
    if (profile.id != player.id) return;
    takeProfile(player, profile);
}

// The record's own flag decides even when it says offline; the friend list is asked only where
// there is no flag, and a player it doesn't list counts as offline.
bool RankUserPopu::isOnline() const {
    if (const Property<bool>* online = m_shown.player->online()) return online->get();
    const FriendPtr listed = MyFriendData->getFriendById(m_shown.player->id);
    return listed && listed->isOnline.get();
}

bool RankUserPopu::isFriend() const {
    return MyFriendData->getFriendById(m_shown.player->id) != nullptr;
}

// Brings the friend row in line with the current state, and can be called at any time. The row
// needs both the opener's consent and a player other than oneself; without it the background
// shrinks from 380 to 320 and the buttons are left alone. Add and delete exclude each other, and
// following needs a friend who is online.
void RankUserPopu::freshFriendView() {
    const PlayerCard& player = *m_shown.player;
    auto& background = find("img_bg");
    auto& row = find("img_bg/friend_view");
    const bool offered = m_shown.hasFriend && player.id != MyUserData->id.get();
    row.setVisible(offered);
    background.setSize(background.getSize().width, offered ? kFriendHeight : kHeight);
    if (!offered) return;
    const bool befriended = isFriend();
    find("img_bg/friend_view/add_friend_btn").setVisible(!befriended);
    find("img_bg/friend_view/del_friend_btn").setVisible(befriended);
    find<Button>("img_bg/friend_view/add_friend_btn").setEnable(true);
    find<Button>("img_bg/friend_view/del_friend_btn").setEnable(true);
    find<Button>("img_bg/friend_view/track_friend_btn").setEnable(befriended && isOnline());
}

// The confirm callback holds the shared record and not this popup, so it still works if the card
// is closed before the player answers. The nickname in the question is the one at the time of
// asking.
void RankUserPopu::askDelete() {
    const PlayerCard& player = *m_shown.player;
    WindowManager::getInstance().open<MessageBox>(
        MessageBoxData{
            .text = fmt::format("您是否确定将 {} 从您的好友列表删除？", player.nick.get()),
            .titleText = "温馨提示",
            .rightText = "确认",
            .rightFunc = [player = m_shown.player] { globalRequestDelFriend(player->id, friendInfoOf(*player)); }},
        WindowStyle::NORMAL);
}

} // namespace mj
