#include "protocol/packets/deal.h"
#include "protocol/packets/friend_chat.h"
#include "protocol/packets/friend_notices.h"
#include "protocol/packets/friend_room.h"
#include "protocol/packets/lobby.h"
#include "protocol/packets/play.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/snapshot.h"
#include "protocol/packets/table_talk.h"
#include "protocol/packets/web_tunnel.h"
#include "protocol/sets/entry_list.h"

namespace mj {

const PacketSet& commonPackets() {
    static const PacketSet packets = [] {
        EntryList list;
        list.add<HeatBeatRsp, PhpResponse, PhpTimeout, LoginLobbyRsp, LobbyOnlineRsp, LobbyKickOutBd>();
        list.add<LoginRoomRsp, ReconnSuccess, RoomInfoBd, LoginRoomErr, LoginRoomOtherErr, LoginRoomServerErr,
                 ChangeDeskErr>();
        list.add<UserEnterBd, UserExitBd, UserReadyBd, UserCancelReadyBd, UserAiBd, GameReadyStartBd, GameCostBd>();
        list.add<UserChat, UserFace, UserProp>();
        list.add<SwapCardStartBd, SwapCardRsp, OperateCancelBd, RobotCardsBd>();
        list.add<FreshMoneyRsp, FreshMoneyBd, NoticeMoneyChangeRsp, TramissionBd, GlobalNotice, RedPacketBd>();
        list.add<FriendLeaveRoomResp, FriendLeaveRoomNoti, FriendSureLeaveRoomNot, FriendRoomBillResultResp>();
        list.addSubCommands<Friend_A_Add_B_Tell_B, Friend_A_Add_B_Rsp_A, Friend_A_Add_B_Rsp_B, Friend_A_Del_B_Rsp_A,
                            Friend_A_Del_B_Tell_B, Friend_A_Invite_B_Tell_B, Friend_A_Invite_B_Friend_Room_Tell_B,
                            Friend_A_Invite_B_Rsp_A, Friend_Track_Friend_Rsp, FriendRoomInviteBd, FriendOnlineRsp,
                            Friend_Online_List_Rsp, Friend_Login, Friend_Logout, Friend_Enter_Friend_Channel_Rsp,
                            Friend_Leave_Friend_Channel_Rsp, Friend_Add_Channel_Friend_Rsp,
                            Friend_Add_Channel_Friend_Resp, Friend_Face_Add_Notice, Friend_Add_Phone_Friend_Rsp,
                            FriendRoomRewardMasterResp, Friend_Chat_A_Send_B_Rep_A, Friend_Chat_A_Send_B_Rep_B>(
            sizeof(UserId));
        list.add<FriendPacketBd, FriendChatPacketBd>();
        return list.build("通用");
    }();
    return packets;
}

} // namespace mj
