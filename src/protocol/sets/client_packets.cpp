/*
 * Gathers the packets that a client sends into one set, which is built once and then shared.
 * Packets known by a command alone are added apart from those that are sub-commands.
 */
#include "protocol/packets/deal.h"
#include "protocol/packets/friend_chat.h"
#include "protocol/packets/friend_requests.h"
#include "protocol/packets/friend_room.h"
#include "protocol/packets/lobby.h"
#include "protocol/packets/play.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/table_talk.h"
#include "protocol/packets/web_tunnel.h"
#include "protocol/sets/entry_list.h"

namespace mj {

const PacketSet& clientPackets() {
    // The set is built on the first call, and later calls return the same object, so the reference
    // stays good while the program runs.
    static const PacketSet packets = [] {
        EntryList list;
        list.add<HeatBeatReq, PhpRequest, LoginLobbyReq, LogoutLobbyReq, LobbyOnlineReq>();
        list.add<JoinGameReq, QuickLoginRoomByIdReq, QuickLoginRoomByLevelReq, ChangeDeskReq, LogoutRoomReq>();
        list.add<ReadyReq, RequestOutCard, RequestOperate, RequestAi, SwapCardReq, DingQueSelectReq>();
        // `SendProp` shares its command with the server's answer, `UserProp`, but their bodies
        // differ, so only the client's one belongs here.
        list.add<SendChat, SendFace, SendProp>();
        list.add<FreshMoneyReq, NoticeMoneyChangeReq, RedPacketGrabReq, RobotCardsReq>();
        list.add<FriendCreateRoomReq, FriendLeaveRoomReq, FriendLeaveRoomOpe>();
        list.addSubCommands<Friend_A_Add_B_A_Req, Friend_A_Add_B_B_Req, Friend_A_Del_B_A_Req, Friend_A_Invite_B_A_Req,
                            Friend_A_Invite_B_B_Req, Friend_Track_Friend, FriendOnlineReq, Friend_Online_List_Req,
                            Friend_Enter_Friend_Channel, Friend_Leave_Friend_Channel, Friend_Add_Channel_Friend,
                            Friend_Add_Phone_Friend, FriendRoomInviteReq, FriendRoomRewardMasterReq>(0);
        list.add<FriendPacketReq>();
        // Added apart from the group above because it passes the size of a user id where that
        // group passes 0.
        list.addSubCommands<Friend_Chat_A_Send_B>(sizeof(UserId));
        return list.build("请求");
    }();
    return packets;
}

} // namespace mj
