/*
 * Sends the friend system's requests over the game socket, filling in the player's own id and
 * information from the user data. Adding, answering, deleting and inviting first check that the
 * other player's id and information are both there. Adding and inviting also keep the time of the
 * last request to each player, in tables outside these functions, and refuse with a tip when asked
 * again too soon. The list requests go out unchecked, and the phone contacts are filtered before
 * they are offered as friends.
 */
#include "app/requests/friend_requests.h"

#include "app/app.h"
#include "base/json_fields.h"
#include "model/model_host.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/tel_config.h"
#include "model/social/contact_data.h"
#include "model/social/friend_data.h"
#include "model/social/invitations.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "protocol/packets/friend_requests.h"
#include "ui/overlays/alarm_tip.h"

#include <fmt/core.h>

namespace mj {
namespace {

using enum WebCommand;

constexpr char kBadInfo[] = "信息异常，添加失败";
// In seconds, as is the interval below, which comes to 604800.
constexpr Timestamp kInviteInterval = 5;
constexpr Timestamp kPhoneFriendInterval = 7 * 24 * 60 * 60;

UserId ownId() {
    return MyUserData->id.get();
}

// The player's own side of a friend packet, packed afresh at each call and encoded as JSON text,
// the form in which the other side's `info` arrives too.
std::string ownInfo() {
    return toJson(MyUserData->packFriendInfo()).encode();
}

/// Both are needed to address the other player.
bool complete(const std::optional<UserId>& user, const std::optional<std::string>& info) {
    if (user && info) return true;
    AlarmTip::play(kBadInfo);
    return false;
}

} // namespace

bool globalRequestAddFriend(std::optional<UserId> user, std::optional<std::string> info) {
    if (!complete(user, info)) return false;
    // The limit is raised to at least 0 before the cast, because a negative one would become a
    // huge unsigned number and let everyone through. A limit of 0 or less therefore refuses every
    // request.
    if (MyFriendData->count() >= static_cast<std::size_t>(std::max(MyFriendData->maxCount, 0))) {
        AlarmTip::play("您的麻友列表已满，无法添加");
        return false;
    }
    const Timestamp now = modelHost().now();
    auto& asked = G_RoomCfg->addFriendMap;
    // A player never asked before counts as asked at time 0.
    const Timestamp last = asked.contains(*user) ? asked.at(*user) : 0;
    const int interval = GameConfig::getInstance().addFriendDiff;
    // With an interval of 60 and a last request at 1000, a call at 1020 is refused and the tip
    // says 40 s; at 1060 it passes.
    if (now - last < interval) {
        AlarmTip::play(fmt::format("添加请求过于频繁，请再等候{}s后添加", interval - (now - last)));
        return false;
    }
    GameSocketMgr->sendMsg(
        Friend_A_Add_B_A_Req{.iFromId = ownId(), .iUserId = *user, .iFromStr = ownInfo(), .iUserStr = *info});
    // Noted only on this path, so a refused attempt does not prolong the wait.
    asked[*user] = now;
    return true;
}

bool globalResponseAddFriend(std::optional<UserId> asker, std::optional<std::string> info, int answer) {
    if (!complete(asker, info)) return false;
    // The roles follow the original request, not this packet's sender: the asker stays the From
    // side and the player answering is the User side.
    GameSocketMgr->sendMsg(Friend_A_Add_B_B_Req{
        .iFromId = *asker, .iUserId = ownId(), .iFromStr = *info, .iUserStr = ownInfo(), .iStatus = answer});
    return true;
}

bool globalRequestDelFriend(std::optional<UserId> user, std::optional<std::string> info) {
    if (!complete(user, info)) return false;
    GameSocketMgr->sendMsg(
        Friend_A_Del_B_A_Req{.iFromId = ownId(), .iUserId = *user, .iFromStr = ownInfo(), .iUserStr = *info});
    return true;
}

bool globalRequestInviteFriend(std::optional<UserId> user, std::optional<std::string> info) {
    if (!complete(user, info)) return false;
    const Timestamp now = modelHost().now();
    auto& invited = *GlobalFriendInviteTable;
    // The bound is inclusive: after an invitation at 100, another at 105 is refused and one at 106
    // goes out.
    if (invited.contains(*user) && invited.at(*user) >= now - kInviteInterval) {
        AlarmTip::play("不要那么急啦");
        return false;
    }
    const RoomConfig& room = *G_RoomCfg;
    // The friend room's number counts only while the flag is set and the room information exists,
    // which also guards the dereference; otherwise the packet carries 0.
    const int friendRoomId =
        room.isFriendRoom.get() && room.friendRoomInfo.get() ? room.friendRoomInfo.get()->iRoomId : 0;
    invited[*user] = now;
    GameSocketMgr->sendMsg(Friend_A_Invite_B_A_Req{.iFromId = ownId(),
                                                   .iUserId = *user,
                                                   .iFromStr = ownInfo(),
                                                   .iUserStr = *info,
                                                   .table = {.iGameType = room.gameType.get(),
                                                             .iPlayType = room.playType.get(),
                                                             .iRoomId = room.roomId.get(),
                                                             .iLevel = room.level.get(),
                                                             .iGameName = room.getGameName(),
                                                             .iFriendRoomId = friendRoomId}});
    return true;
}

void globalRequestModifyRemark(UserId friendId, const std::string& remark) {
    const Json param = Json::object({{"mid", ownId().value}, {"fmid", friendId.value}, {"alias", remark}});
    GameSocketMgr->sendMsg(MODIFY_REMARK_REQUEST, Json::object({{"param", param}}));
}

void globalRequestFriendList(bool shade) {
    const Json param = Json::object({{"mid", ownId().value}});
    GameSocketMgr->sendMsg(GET_FRIEND_LSIT_PHP_REQUEST, Json::object({{"param", param}}), shade);
}

void globalRequestFriendShenqingList(bool shade) {
    // Here the id stands at the top level, while the friend list request wraps it in "param".
    GameSocketMgr->sendMsg(FRIEND_SHENQING_LIST_REQUEST, Json::object({{"mid", ownId().value}}), shade);
}

void globalRequestOnlineFriendList() {
    GameSocketMgr->sendMsg(Friend_Online_List_Req{.iUserId = ownId()});
}

void globalRequestFriendSuggestList(std::optional<int> level) {
    // The caller's level wins, then the one the app suggests; 100 is the fallback when there is no
    // app to ask.
    if (!level && app) level = app->rooms.getSuggestLevel();
    GameSocketMgr->sendMsg(FRIEND_SUGGEST_LIST_REQUEST,
                           Json::object({{"mid", ownId().value}, {"level", level.value_or(100)}}));
}

void globalRequestContactsIdList(const std::vector<ContactInfo>& contacts) {
    Json phones = Json::object();
    // The phone number is the key and the contact's name the value.
    for (const ContactInfo& contact : contacts) phones.set(contact.tel, contact.name);
    const Json param = Json::object({{"phone", phones}});
    GameSocketMgr->sendMsg(CONTACTS_ID_DATA_REQUEST, Json::object({{"mid", ownId().value}, {"param", param}}));
}

void globalRequestOnlineList() {
    GameSocketMgr->sendMsg(FriendOnlineReq{.iUserId = ownId(), .iLevel = G_RoomCfg->level.get()});
}

void globalAddPhoneFriend() {
    const TelConfig stamp = TelConfig::load(ownId());
    const ContactData& contacts = *MyContactData;
    if (modelHost().now() - stamp.time > kPhoneFriendInterval && contacts.init.get()) {
        std::vector<UserId> players;
        for (const ContactInfo& contact : contacts.getData()) {
            // Contacts without a valid player id, and those who are friends already, are left out;
            // if that leaves nobody, no packet is sent.
            if (contact.id.valid() && !contact.isFriend) players.push_back(contact.id);
        }
        if (!players.empty()) {
            GameSocketMgr->sendMsg(
                Friend_Add_Phone_Friend{.iUserId = ownId(), .iNick = MyUserData->nick.get(), .iContactList = players});
        }
    }
    // The week counts from every look, whether it sent or not.
    stamp.save();
}

} // namespace mj
