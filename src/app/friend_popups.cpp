/*
 * Builds three kinds of request box and turns the player's choice into the matching reply. Each
 * opener fills in the texts and button callbacks, then hands the box to the window manager. Once a
 * box is done with, its `afterHidden` or `afterGone` callback takes the next waiting request from
 * the model and goes through the same opener again, so waiting requests show one after another.
 * The button callbacks run after the opener has returned, so they capture their data by value.
 */
#include "app/friend_popups.h"

#include "app/app.h"
#include "app/app_windows.h"
#include "app/requests/friend_requests.h"
#include "base/json_fields.h"
#include "model/friend_room/series_end.h"
#include "model/player/user_data.h"
#include "model/social/friend_data.h"
#include "model/social/invitations.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "protocol/packets/friend_room.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/windows/request_boxes.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

/// Accepts with 0 and refuses with -1, unless the asker is a friend already; the request goes either way.
void answer(UserId fromId, const std::string& fromText, int reply) {
    // Looked up when the button is pressed, not when the box opens, since the two may have become
    // friends in between. In that case a refusal sends nothing either.
    if (MyFriendData->getFriendById(fromId))
        AlarmTip::play("对方已经是你的麻友了");
    else
        globalResponseAddFriend(fromId, fromText, reply);
    MyFriendAddData->removeFriendById(fromId);
}

void showWaitingRequest() {
    const FriendPtr waiting = MyFriendAddData->getAddShowFriend();
    if (!waiting) return;
    // Lowered before the box opens, so that the same request is not taken as waiting once more
    // when this box hides.
    waiting->isAddShow = false;
    showAddFriendPopu(waiting->id, waiting->nick.get(), toJson(waiting->packFriendInfo()).encode());
}

void acceptInvitation(const InvitedTable& table) {
    // Cleared before the room check, so the other waiting invitations are dropped even when the
    // player turns out to be in a room already.
    GameInviteData::getInstance().clear();
    if (app->isInRoom()) {
        AlarmTip::play("您已经在房间了，不能接受邀请");
        return;
    }
    app->rooms.requestLoginRoomByRoomId(table.iGameType, table.iRoomId, table.iLevel);
}

// A refusal goes to the server as a message that carries the player's own friend information as
// JSON and the status -1. Accepting sends no such message; it only asks to log in to the room.
void refuseInvitation(const GameInvitation& invitation) {
    GameSocketMgr->sendMsg(Friend_A_Invite_B_B_Req{.iFromId = invitation.iFromId,
                                                   .iUserId = MyUserData->id.get(),
                                                   .iFromStr = invitation.iFromStr,
                                                   .iUserStr = toJson(MyUserData->packFriendInfo()).encode(),
                                                   .iStatus = -1});
}

void showWaitingInvitation() {
    if (const auto next = GameInviteData::getInstance().pop()) showGameInvitePopu(*next);
}

void answerLeave(const FriendLeaveRoomNoti& ask, bool agreed) {
    const auto& room = G_RoomCfg->friendRoomInfo.get();
    // `iOpId` names the player who asked, `iUserId` the one who answers. Without friend room
    // information the room id goes out as 0.
    GameSocketMgr->sendMsg(FriendLeaveRoomOpe{
        .iUserId = MyUserData->id.get(), .iOpId = ask.iUserId, .iOpt = agreed, .iRoomId = room ? room->iRoomId : 0});
}

void showWaitingLeaveApply() {
    if (MyFriendRoomLeaveApplyData)
        if (const auto next = MyFriendRoomLeaveApplyData->pop()) showFriendRoomLeaveApplyPopu(*next);
}

} // namespace

GameWindow* showAddFriendPopu(UserId fromId, std::optional<std::string> fromNick, std::optional<std::string> fromText) {
    AddFriendData request;
    request.text = fromNick.value_or("") + " 请求添加您为麻友，是否接受？";
    request.titleText = "温馨提示";
    request.rightText = "欣然接受";
    request.leftText = "拒绝";
    // A missing text becomes an empty string, and both buttons send this same text back.
    const std::string info = fromText.value_or("");
    request.rightFunc = [fromId, info] { answer(fromId, info, 0); };
    request.leftFunc = [fromId, info] { answer(fromId, info, -1); };
    request.fromId = fromId;
    request.afterHidden = showWaitingRequest;
    return WindowManager::getInstance().open<AddFriendPopu>(std::move(request));
}

GameWindow* showGameInvitePopu(const GameInvitation& invitation) {
    if (!invitation.fromInfo) return nullptr;
    const InvitedTable& table = invitation.table;
    const std::string who = std::string(MyFriendData->getFriendById(invitation.iFromId) ? "您的麻友" : "玩家") + " " +
                            invitation.fromInfo->nickName;
    InviteGameData box;
    // A friend room id above 0 adds the room number to the sentence: with 1234 it reads "在房间1234"
    // before the game name. With 0 only the game name appears.
    box.text = table.iFriendRoomId > 0 ? who + " 在房间" + std::to_string(table.iFriendRoomId) + " " + table.iGameName +
                                             " 邀请您，是否前往？"
                                       : who + " 在 " + table.iGameName + " 邀请您，是否前往？";
    box.titleText = "温馨提示";
    box.rightText = "欣然前往";
    box.leftText = "残忍拒绝";
    box.rightFunc = [table] { acceptInvitation(table); };
    box.leftFunc = [invitation] { refuseInvitation(invitation); };
    box.fromId = invitation.iFromId;
    box.roomId = table.iRoomId;
    box.afterGone = showWaitingInvitation;
    return WindowManager::getInstance().open<InviteGamePopu>(std::move(box));
}

GameWindow* showFriendRoomLeaveApplyPopu(const FriendLeaveRoomNoti& ask) {
    if (!G_RoomCfg->isFriendRoom.get()) return nullptr;
    // Tested against the player who asks, not the one who sees the box: a master's request
    // dissolves the room, another player's only concerns leaving it.
    const bool master = G_RoomCfg->getIsFriendRoomMaster(ask.iUserId);
    InviteGameData box;
    box.text = ask.iNick + (master ? " 申请解散房间，是否同意？" : " 申请离开房间，是否同意？");
    box.titleText = "提示";
    box.leftText = "拒绝";
    box.rightText = "同意";
    box.leftFunc = [ask] { answerLeave(ask, false); };
    box.rightFunc = [ask] { answerLeave(ask, true); };
    // Closing the box without a choice counts as a refusal, so the one who asked still gets an
    // answer.
    box.closeFunc = [ask] { answerLeave(ask, false); };
    box.fromId = ask.iUserId;
    box.afterGone = showWaitingLeaveApply;
    return WindowManager::getInstance().open<FriendRoomLeaveApplyPopu>(std::move(box), WindowStyle::NORMAL);
}

} // namespace mj
