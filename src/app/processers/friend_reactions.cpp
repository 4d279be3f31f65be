/*
 * Applies the server's packets about friends, invitations, private chat and friend rooms to the
 * shared models, and opens a popup or plays a tip where the player must know. addFriendReactions
 * ties each packet to a handler; packets that need no work here are only passed through. Requests
 * that ask for an answer share one pattern: if their box is already open for someone else, the new
 * one is kept in a model to wait, and a repeat of the one on screen is not queued. Changes to the
 * friend list often end with a fresh request to the server, whose answer then corrects the local
 * state.
 */
#include "app/app.h"
#include "app/friend_popups.h"
#include "app/processers/lobby_reactions.h"
#include "app/requests/friend_requests.h"
#include "base/json_fields.h"
#include "engine/state_machine.h"
#include "model/friend_room/series_end.h"
#include "model/game_types.h"
#include "model/player/user_data.h"
#include "model/social/contact_data.h"
#include "model/social/friend_data.h"
#include "model/social/invitations.h"
#include "model/social/personal_chat_data.h"
#include "model/table/level_config_data.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "protocol/packets/friend_chat.h"
#include "protocol/packets/friend_notices.h"
#include "protocol/packets/friend_room.h"
#include "protocol/packets/pushes.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/windows/request_boxes.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

namespace mj {
namespace {

bool friendPopupOpen() {
    return WindowManager::getInstance().containsWindowByTag(WindowTag::FriendPopu) != nullptr;
}

// The app object may be absent, which counts as not being at a table.
bool atTable() {
    return app && app->isInRoom();
}

/// Friend information that does not decode counts as an object without keys.
FriendInfo infoOf(const std::string& text) {
    return fromJson<FriendInfo>(Json::decode(text));
}

// A status without a text of its own shows nothing.
void toastResult(int status) {
    if (const auto text = FriendResultMsg(status)) AlarmTip::play(std::string(*text));
}

// The request is stored before any decision about showing it, so it is in the list of requests
// even when no box opens. A second request from the same player refreshes the stored entry instead
// of adding another.
void onAskedToBeFriends(const Friend_A_Add_B_Tell_B& ask) {
    FriendAddData& requests = *MyFriendAddData;
    FriendPtr asker = requests.getFriendById(ask.iFromId);
    if (!asker) {
        asker = std::make_shared<Friend>();
        asker->id = ask.iFromId;
        requests.add(asker);
    }
    asker->initFriendInfo(infoOf(ask.iFromStr));
    const bool askerAtMyTable = G_RoomCfg->getPlayerInRoomById(ask.iFromId) != nullptr;
    // At a table only a request from someone at the same table may interrupt the game; others stay
    // in the list.
    if (atTable() && !askerAtMyTable) return;
    // A box that is open for another player makes this request wait until it goes; one open for this asker shows it.
    if (const auto* open = dynamic_cast<const AddFriendPopu*>(
            WindowManager::getInstance().containsWindowByTag(WindowTag::AddFriendPopu))) {
        // True means still to be shown. If the box is open for player 7, a request from player 9
        // is set to true and waits, while a repeat from 7 is set to false because the player
        // already sees it.
        asker->isAddShow = open->getFromId() != ask.iFromId;
        return;
    }
    asker->isAddShow = false;
    showAddFriendPopu(ask.iFromId, asker->nick.get(), ask.iFromStr);
}

/// A friend whom the phone book knows gets the book's name as the remark, also at the server.
void takeRemarkFromContacts(UserId id) {
    const std::string name = MyContactData->getContactNameById(id);
    // An empty name means that the phone book does not know this player, so neither the remark nor
    // the server is touched.
    if (name.empty()) return;
    // The friend may not be listed here yet. The server is told in either case, so the remark is
    // not lost with a missing local entry.
    if (FriendPtr listed = MyFriendData->getFriendById(id)) listed->remark.set(name);
    globalRequestModifyRemark(id, name);
    // The contact is taken out last, since its name is needed by the two steps above.
    MyContactData->removeContactById(id);
}

/// Files a new friend, or refreshes one who is listed.
void befriend(UserId id, const std::string& infoText, std::optional<bool> online) {
    FriendData& friends = *MyFriendData;
    const FriendInfo info = infoOf(infoText);
    // Looked up before anything is added: the value also decides at the end whether the list must
    // be fetched again.
    const FriendPtr listed = friends.getFriendById(id);
    if (listed) {
        listed->initFriendInfo(info);
        // Without a value the listed friend keeps its online state, while a new friend counts as
        // online below.
        if (online) listed->isOnline.set(*online);
    } else {
        AlarmTip::play("成功添加好友");
        auto added = std::make_shared<Friend>();
        added->id = id;
        added->initFriendInfo(info);
        added->isOnline.set(online.value_or(true));
        // The record is filled in completely before it joins the list, so that whatever reacts to
        // the addition finds a name and an online state.
        friends.addFirst(added);
    }
    // The request is settled in both cases, so it goes even if the friend was listed before.
    MyFriendAddData->removeFriendById(id);
    // Must follow the addition above, because the remark is set on the listed friend.
    takeRemarkFromContacts(id);
    // The packet does not say whether coins already went to this player today, as they may have before an earlier
    // friendship ended; the server's list does, after the remark asked for above.
    if (!listed) globalRequestFriendList(false);
}

// Serves both sides of a friendship, the player who asked and the one who was asked. Only status 0
// files the friend; another status changes no list and at most shows a tip.
void onAddAnswered(int status, UserId other, const std::string& info, std::optional<bool> online) {
    if (status == 0) return befriend(other, info, online);
    toastResult(status);
}

void onDeleteAnswered(const Friend_A_Del_B_Rsp_A& rsp) {
    if (rsp.iStatus != 0) return toastResult(rsp.iStatus);
    AlarmTip::play(fmt::format("您和 {} 解除好友关系", infoOf(rsp.iUserStr).nickName));
    // Only a deletion that went through ends the friendship here.
    MyFriendData->removeFriendById(rsp.iUserId);
}

// One handler for two packets with the same fields. The packet's type alone tells whether the
// invitation leads to a friend room.
template <class Invitation>
void onInvited(const Invitation& invitation) {
    GameInvitation received{.iFromId = invitation.iFromId,
                            .iUserId = invitation.iUserId,
                            .iFromStr = invitation.iFromStr,
                            .iUserStr = invitation.iUserStr,
                            .fromInfo = infoOf(invitation.iFromStr),
                            .table = invitation.table,
                            .toFriendRoom = std::is_same_v<Invitation, Friend_A_Invite_B_Friend_Room_Tell_B>};
    // An invitation that arrives during a game is dropped and not kept for later.
    if (atTable()) return;
    const auto* open = dynamic_cast<const InviteGamePopu*>(
        WindowManager::getInstance().containsWindowByTag(WindowTag::InviteGamePopu));
    if (!open) {
        showGameInvitePopu(received);
        // Sender and room are compared together: if the box shows player 7 with room 12, another
        // invitation from 7 to room 12 is dropped, while one from 7 to room 13 is queued.
        return;
    }
    // A repeat of the invitation on screen is dropped; any other waits its turn.
    if (open->getFromId() != received.iFromId || open->getRoomId() != received.table.iRoomId)
        GameInviteData::getInstance().add(std::move(received));
}

// The order of the checks matters. A friend room is refused by its level before its table is
// looked at, then come the missing table and the full one. With PLAYER_COUNT players seated the
// table is full; one fewer lets the request go out. A level that no game type claims ends without
// a tip.
void onTracked(const Friend_Track_Friend_Rsp& rsp) {
    if (gameTypeOfFriendRoomLevel(rsp.iLevel)) {
        AlarmTip::play("麻友在和其他好友约局，无法追踪进入该房间哦");
    } else if (rsp.iTableId == 0) {
        AlarmTip::play("该麻友没有进入牌桌");
    } else if (rsp.iPlayerNum >= PLAYER_COUNT) {
        AlarmTip::play("牌桌已满，无法进入");
    } else if (const auto type = MyLevelConfigData->getGameTypeByLevel(rsp.iLevel)) {
        if (app) app->rooms.requestLoginRoomByRoomId(*type, rsp.iTableId, rsp.iLevel);
    }
}

// Rebuilds the list of players to invite. Friends come first; the other players that the packet
// names are used only if not one of its friends is in the local friend list.
void onInviteCandidates(const FriendOnlineRsp& rsp) {
    FriendAddData& candidates = *MyFriendInviteData;
    candidates.clear();
    candidates.friendList.clear();
    for (UserId id : rsp.iFriendList) {
        if (FriendPtr listed = MyFriendData->getFriendById(id)) {
            // The list shares the friend's own record, so later changes to the friend show here as
            // well.
            candidates.add(listed, false);
            candidates.friendList.push_back(listed);
        }
    }
    if (candidates.count() == 0) {
        for (UserId id : rsp.iPlayerList) {
            // Only the id is known at this point, so the entry has no name yet. These players are
            // not put into friendList, which stays a list of friends.
            auto player = std::make_shared<Friend>();
            player->id = id;
            candidates.add(player, false);
        }
    }
    // Raised after both lists are complete. An observer that ran earlier would see them empty or
    // half filled.
    candidates.changed.set(true);
}

void onChannelFriends(const Friend_Add_Channel_Friend_Rsp& rsp) {
    // No return here: the list may have filled up partway, and the friends added before that still
    // have to be fetched.
    if (rsp.iStatus == 1) AlarmTip::play("您的麻友列表已满");
    if (!rsp.iSuccessList.empty()) {
        // With the friend popup closed nobody is looking at the lists, so the two requests are
        // spared.
        if (!friendPopupOpen()) return;
        globalRequestFriendList(false);
        globalRequestFriendShenqingList(false);
    }
}

// The packet concerns two players, the master who receives the fee and the giver who pays it. Each
// part checks the player's own id, and for anyone else the packet does nothing.
void onRewardMaster(const FriendRoomRewardMasterResp& rsp) {
    const UserId me = MyUserData->id.get();
    if (rsp.iMasterId == me) {
        // At that room's table the table counts the fee in; anywhere else the master's coins are asked for again,
        // since the server has already paid him.
        const RoomConfig& room = *G_RoomCfg;
        const auto& info = room.friendRoomInfo.get();
        // The room configuration may describe another room or hold no friend room information, so
        // the room ids must match before the table is relied on for the coins.
        const bool atThatTable = room.isFriendRoom.get() && info && info->iRoomId == rsp.iRoomId;
        if (!atThatTable) GameSocketMgr->sendMsg(FreshMoneyReq{me});
    }
    if (rsp.iGiverId != me) return;
    // The receiver's information is optional; without it the sentence starts with an empty name.
    AlarmTip::play(fmt::format("{}成功获得您打赏的房费", rsp.iInfo ? rsp.iInfo->receiverName : ""));
}

// Both directions of a chat end here, so that messages sent and received are stored in the same
// form.
void onChat(UserId sender, UserId receiver, Timestamp time, const std::string& content, ChatDelivery status) {
    MyPersonalChatData->add(
        {.status = status, .senderId = sender, .receiverId = receiver, .msgContent = content, .msgTime = time});
}

void onLeaveAsked(const FriendLeaveRoomNoti& ask) {
    const auto* open = dynamic_cast<FriendRoomLeaveApplyPopu*>(
        WindowManager::getInstance().containsWindowByTag(WindowTag::FriendRoomLeaveApplyPopu));
    if (!open) {
        showFriendRoomLeaveApplyPopu(ask);
        return;
    }
    // The box shows one player's request at a time. Another player's request is stored, while a
    // repeat from the player on screen adds nothing.
    if (open->getFromId() != ask.iUserId) MyFriendRoomLeaveApplyData->add(ask);
}

// Turns the closing bill of a friend room into the result list. The earlier result is cleared
// first, so a bill that comes twice does not double the rows.
void onFinalBill(const FriendRoomBillResultResp& bill) {
    FriendRoomOverResultData& result = *MyFriendRoomOverResultData;
    result.clear();
    // Only status 0 means that the series was cut short; any other value counts as completed.
    result.status = bill.iStatus == 0 ? SeriesStatus::CutShort : SeriesStatus::Completed;
    result.roundNum = bill.iRoundNum;
    result.level = bill.iLevel;
    result.time = bill.iTime;
    result.battleId = bill.iBattleId;
    for (const PlayerScore& score : bill.iPlayerScores) {
        auto row = std::make_shared<FriendRoomResult>();
        row->id = score.id;
        row->nick = score.nick;
        row->battleScore = score.battleScore;
        result.add(row);
    }
    result.sort();
    // Set after the rows are in and sorted, so that whoever waits for it finds a finished list.
    result.init.set(true);

    RoomConfig& room = *G_RoomCfg;
    if (auto info = room.friendRoomInfo.get()) {
        // The series counts as complete, and the bill tells how far it really went: the count that the server
        // last gave, which a repeated bill must not take from the count made complete here.
        if (!info->iRealRoundCount) info->iRealRoundCount = info->iRoundCount;
        info->iRoundCount = info->iRoundNum;
        room.friendRoomInfo.set(info);
    }
}

} // namespace

// Handlers are registered under the socket manager as owner. For a friendship that comes about,
// the player who asked and the one who was asked get different packets, which both end in
// onAddAnswered.
void addFriendReactions(SocketProcesser& processer) {
    const Owner& owner = *GameSocketMgr;
    processer.on<Friend_A_Add_B_Tell_B>(owner, onAskedToBeFriends);
    processer.on<Friend_A_Add_B_Rsp_A>(owner, [](const Friend_A_Add_B_Rsp_A& rsp) {
        onAddAnswered(rsp.iStatus, rsp.iUserId, rsp.iUserStr, rsp.iIsOnline);
    });
    processer.on<Friend_A_Add_B_Rsp_B>(owner, [](const Friend_A_Add_B_Rsp_B& rsp) {
        // A friend who is listed already keeps the online state it has.
        const bool listed = MyFriendData->getFriendById(rsp.iFromId) != nullptr;
        onAddAnswered(rsp.iStatus, rsp.iFromId, rsp.iFromStr, listed ? std::nullopt : std::optional(rsp.iIsOnline));
    });
    processer.on<Friend_A_Del_B_Rsp_A>(owner, onDeleteAnswered);
    // The other player ended the friendship: the friend disappears without a tip, unlike after a
    // deletion of the player's own.
    processer.on<Friend_A_Del_B_Tell_B>(
        owner, [](const Friend_A_Del_B_Tell_B& tell) { MyFriendData->removeFriendById(tell.iFromId); });
    processer.on<Friend_A_Invite_B_Tell_B>(owner, onInvited<Friend_A_Invite_B_Tell_B>);
    processer.on<Friend_A_Invite_B_Friend_Room_Tell_B>(owner, onInvited<Friend_A_Invite_B_Friend_Room_Tell_B>);
    processer.passThrough<Friend_A_Invite_B_Rsp_A>();
    processer.on<Friend_Track_Friend_Rsp>(owner, onTracked);
    processer.on<FriendOnlineRsp>(owner, onInviteCandidates);
    processer.on<Friend_Online_List_Rsp>(
        owner, [](const Friend_Online_List_Rsp& rsp) { MyFriendData->updateOnlineFriends(rsp.iOnlineFriends); });
    processer.on<Friend_Login>(owner, [](const Friend_Login& login) { MyFriendData->friendLogin(login.id); });
    processer.on<Friend_Logout>(owner, [](const Friend_Logout& logout) { MyFriendData->friendLogout(logout.id); });
    processer.passThrough<Friend_Enter_Friend_Channel_Rsp>();
    processer.passThrough<Friend_Leave_Friend_Channel_Rsp>();
    // Not the same packet as Friend_Add_Channel_Friend_Rsp further down, although the names differ
    // by two letters. This one carries nothing that is used and only refreshes an open friend
    // popup.
    processer.on<Friend_Add_Channel_Friend_Resp>(owner, [] {
        if (friendPopupOpen()) globalRequestFriendList(false);
    });
    processer.on<Friend_Face_Add_Notice>(owner, [] { globalRequestFriendShenqingList(false); });
    processer.on<Friend_Add_Channel_Friend_Rsp>(owner, onChannelFriends);
    processer.on<Friend_Add_Phone_Friend_Rsp>(owner, [](const Friend_Add_Phone_Friend_Rsp& rsp) {
        // A player in this list need not be a listed friend yet; the remark still goes to the
        // server.
        for (UserId id : rsp.iSuccessList) takeRemarkFromContacts(id);
    });
    processer.on<FriendRoomRewardMasterResp>(owner, onRewardMaster);
    processer.passThrough<FriendPacketBd>();

    processer.on<Friend_Chat_A_Send_B_Rep_B>(owner, [](const Friend_Chat_A_Send_B_Rep_B& chat) {
        // A message that reached this client has been delivered by definition, so the status is
        // fixed.
        onChat(chat.iSenderId, chat.iReceiverId, chat.iMsgTime, chat.iMsgContent, ChatDelivery::Sent);
    });
    processer.on<Friend_Chat_A_Send_B_Rep_A>(owner, [](const Friend_Chat_A_Send_B_Rep_A& chat) {
        // The status is first forced into the range from -1 to 1, so 5 is treated as 1 and -7 as
        // -1. A value that still matches no delivery state counts as failed.
        const auto status = enumFrom(std::clamp(chat.iStatus, -1, 1), ChatDelivery::Failed);
        onChat(chat.iSenderId, chat.iReceiverId, chat.iMsgTime, chat.iMsgContent, status);
    });
    processer.passThrough<FriendChatPacketBd>();

    processer.on<FriendLeaveRoomResp>(owner, [](const FriendLeaveRoomResp& rsp) {
        // Only status 1 brings a text for the player; other answers are silent here.
        if (rsp.iStatus == 1) AlarmTip::play(rsp.iMessage);
    });
    processer.on<FriendLeaveRoomNoti>(owner, onLeaveAsked);
    processer.passThrough<FriendSureLeaveRoomNot>();
    processer.on<FriendRoomBillResultResp>(owner, onFinalBill);
}

} // namespace mj
