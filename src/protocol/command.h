// Every number that names a packet, a web-API call or a sub-command. The server must use the same ones.
#pragma once

#include "base/enum_from.h"

#include <cstdint>

namespace mj {

/// The command field of a frame. "Req" and "Send" come from the client; "Rsp", "Err" and "Bd" from the server.
enum class Command : std::uint16_t {
    // The connection and the web-API tunnel
    SERVER_CMD_PHP_OUT_TIME = 0x0027,
    PHP_CMD_REQUEST = 0x0038,
    PHP_CMD_RESPONSE = PHP_CMD_REQUEST,
    HeatBeatReq = 0x0040,
    HeatBeatRsp = 0x0041,

    // Lobby
    LoginLobbyReq = 0x0101,
    LogoutLobbyReq = 0x0102,
    LoginLobbyRsp = 0x0201,
    LobbyKickOutBd = 0x0203,
    LobbyOnlineReq = 0x0310,
    LobbyOnlineRsp = 0x0311,

    // Entering and leaving a room
    QuickLoginRoomByIdReq = 0x0117,
    QuickLoginRoomByLevelReq = 0x0118,
    JoinGameReq = 0x0119,
    LoginRoomServerErr = 0x020F,
    LogoutRoomReq = 0x1002,
    LoginRoomErr = 0x1005,
    LoginRoomOtherErr = 0x1006,
    LogoutRoomRsp = 0x1007,
    UserExitBd = 0x1008,
    UserEnterBd = 0x100D,
    LoginRoomRsp = 0x1110,
    ReconnSuccess = 0x1111,
    RoomInfoBd = 0x1112,
    ChangeDeskReq = 0x1113,
    ChangeDeskErr = 0x1114,

    // Talk at the table
    UserChat = 0x1003,
    UserFace = 0x1004,
    SendChat = 0x2006,
    SendFace = 0x2007,
    SendProp = 0x2030,
    UserProp = SendProp,

    // Play, from the client
    ReadyReq = 0x2001,
    RequestOutCard = 0x2002,
    RequestOperate = 0x2004,
    RequestAi = 0x2005,
    SwapCardReq = 0x2012,
    CLIENT_CMD_DINGQUE_SELECT = 0x2014,

    // Play, from the server
    ObserverCardBd = 0x2020,
    DealCardBd = 0x3001,
    OwnGrabCardBd = 0x3002,
    QiangGangHuBd = 0x3005,
    SwapCardStartBd = 0x3012,
    SwapCardRsp = 0x3013,
    SERVER_CMD_DINGQUE_START = 0x3014,
    SERVER_CMD_DINGQUE_RESULT = 0x3015,
    UserReadyBd = 0x4001,
    GameReadyStartBd = 0x4002,
    GameStartBd = 0x4003,
    OutCardBd = 0x4004,
    OperateBd = 0x4005,
    OtherGrabCardBd = 0x4006,
    UserAiBd = 0x4007,
    GD_StopRoundBd = 0x4008,
    StopGameBd = 0x4009,
    UserCancelReadyBd = 0x400A,
    GameCostBd = 0x400D,
    GB_StopRoundBd = 0x4014,
    SH_StopRoundBd = 0x4015,
    SH_ChengBaoBd = 0x4016,
    GfxyBd = 0x4017,
    HaiDiManYouBd = 0x4018,
    SERVER_BROADCAST_STOP_ROUND_SC_GAME = 0x4020,
    SERVER_BROADCAST_STOP_ROUND_SC_END = 0x4021,
    OperateCancelBd = 0x4023,
    RobotCardsBd = 0x4024,

    // Reserved: they have no body, and the client only passes them on
    RoomOutCardReq = 0x4101,
    SendOperate = 0x4102,
    DoubleHuReq = 0x4103,
    DoubleHuBd = 0x4104,
    DoubleFinishBd = 0x4105,
    DoubleOutCardBd = 0x4106,
    DoubleGrabCardBd = 0x4107,

    // Friends and friend rooms
    FriendRoomBillResultResp = 0x4025,
    FriendCreateRoomReq = 0x5001,
    FriendLeaveRoomReq = 0x5002,
    FriendLeaveRoomNotAndOpe = 0x5003,
    FriendSureLeaveRoomNot = 0x5004,
    FriendPacketBd = 0x6100,
    FriendChatPacketBd = 0x6200,

    // Money and pushes
    NoticeMoneyChangeReq = 0x2022,
    NoticeMoneyChangeRsp = 0x2023,
    FreshMoneyRsp = 0x6400,
    FreshMoneyReq = 0x6401,
    FreshMoneyBd = 0x6402,
    RedPacketGrabReq = 0x6504,
    RedPacketBd = 0x6505,
    TramissionBd = 0x6900,
    GlobalNotice = 0x6901,
};

inline constexpr std::int32_t PHP_CMD_CONSTANT_BEGIN = 0x10000;

/// A web-API call. It travels inside the body of `PHP_CMD_REQUEST`, and the reply echoes it.
enum class WebCommand : std::int32_t {
    // Sign-in, shop and ranks
    LOGIN_PHP_REQUEST = 0x10001,
    USERINFO_PHP_REQUEST = 0x10002,
    NOTICE_PHP_REQUEST = 0x10003,
    NEW_PAY_PHP_REQUEST = 0x10004,
    UPDATE_PHP_REQUEST = 0x10007,
    REGISTER_SECURITY_CODE_PHP_REQUEST = 0x10008,
    FORGOT_PASSWORD_PHP_REQUEST = 0x10009,
    RANK_DIANFENG_PHP_REQUEST = 0x1000A,
    RANK_ZHANSHEN_PHP_REQUEST = 0x1000B,
    RANK_TUHAO_PHP_REQUEST = 0x1000C,
    SIGN_AWARD_PHP_REQUEST = 0x1000D,
    FIRST_PAY_BAG_PHP_REQUEST = 0x1000E,
    ANTI_ADDICTION_PHP_REQUEST = 0x1000F,
    SIGN_GETAWARD_PHP_REQUEST = 0x10010,
    PAY_CONFIG_PHP_REQUEST = 0x10013,
    NEW_ORDER_PHP_REQUEST = 0x10014,
    PAY_CONFIG_LIMIT_PHP_REQUEST = 0x10015,
    PO_CHAN_PHP_REQUEST = 0x10016,
    PAY_RECOMMEND_PHP_REQUEST = 0x10017,

    // User and account
    USERINFO_FRIEND_PHP_REQUEST = 0x10101,
    BATCH_USERINFO_PHP_REQUEST = 0x10102,
    MODIFY_USERINFO_PHP_REQUEST = 0x10103,
    USER_BEST_DATA_REQUEST = 0x10104,
    USER_INFO_BY_ID_REQUEST = 0x10105,
    ONEKEY_HIDE_PHP_REQUEST = 0x10106,
    IOS_REPORT_PUSH_TOKEN_REQUEST = 0x10107,
    REPORT_GETUI_TOKEN_PHP_REQUEST = 0x10108,

    // Configuration and system
    GET_BASEINFO_PHP_REQUEST = 0x10201,
    BASEINFO_BOX_PHP_REQUEST = 0x10202,
    GET_BASECONFIG_PHP_REQUEST = 0x10203,
    ROOM_CONFIG_PHP_REQUEST = 0x10204,
    PROP_PHP_REQUEST = 0x10205,
    UPDATE_AWARD_PHP_REQUEST = 0x10206,
    NOTIFY_UPDATE_AWARD_PHP_REQUEST = 0x10207,
    GET_ACTRELATED_PHP_REQUEST = 0x10208,

    // Payment and shop
    ORDER_PHP_REQUEST = 0x10301,
    IOS_MUTI_PAY_PHP_REQUEST = 0x10302,
    PAY_PAYSCENEREPORT_PHP_REQUEST = 0x10303,
    ITEM_LIST_PHP_REQUEST = 0x10304,
    BUY_ITEM_PHP_REQUEST = 0x10305,
    EXCHANGE_ITEM_REC_REQUEST = 0x10306,

    // Ranks, tasks and welfare
    RANK_DIANFENG_GET_AWARD_PHP_REQUEST = 0x10401,
    BOX_INFO_PHP_REQUEST = 0x10402,
    FLAUNT_INFO_PHP_REQUEST = 0x10403,
    FLAUNT_AWARD_PHP_REQUEST = 0x10404,
    REPORT_SHARE_PHP_REQUEST = 0x10405,
    BANKRUPT_INFO_PHP_REQUEST = 0x10406,
    NEW_GIFT_INFO_PHP_REQUEST = 0x10407,
    NEW_GIFT_AWARD_PHP_REQUEST = 0x10408,
    COMMENT_INFO_PHP_REQUEST = 0x10409,
    COMMENT_SUCC_PHP_REQUEST = 0x1040A,
    COMMENT_AWARD_PHP_REQUEST = 0x1040B,

    // Mail and world chat
    MAIL_LIST_PHP_REQUEST = 0x10501,
    MAIL_VIEW_PHP_REQUEST = 0x10502,
    MAIL_DEL_PHP_REQUEST = 0x10503,
    MAIL_AWARD_PHP_REQUEST = 0x10504,
    SEND_WORLD_CHAT_REQUEST = 0x10505,

    // Red packets
    SEND_RED_PACKET_PHP_REQUEST = 0x10601,
    RED_PACKET_GETLOG_PHP_REQUEST = 0x10602,
    RED_PACKET_SENDLOG_PHP_REQUEST = 0x10603,
    RED_PACKET_SENDDETAIL_PHP_REQUEST = 0x10604,

    // Friends and contacts
    GET_FRIEND_LSIT_PHP_REQUEST = 0x10701,
    FRIEND_SHENQING_LIST_REQUEST = 0x10702,
    FRIEND_SUGGEST_LIST_REQUEST = 0x10703,
    GET_FRIEND_AWARD_PHP_REQUEST = 0x10704,
    SEND_FRIEND_GIFT_MONEY_REQUEST = 0x10705,
    AWARD_FRIEND_GIFT_MONEY_REQUEST = 0x10706,
    MODIFY_REMARK_REQUEST = 0x10707,
    CONTACTS_ID_DATA_REQUEST = 0x10708,
    INVITE_CONTACT_FRIEND_REQUEST = 0x10709,

    // Friend rooms
    Friend_Room_CONFIG_REQUEST = 0x10801,
    FRIEND_ROOM_BILL_LIST_REQUEST = 0x10802,
    FRIEND_ROOM_BILL_INFO_REQUEST = 0x10803,
    FRIEND_ROOM_INVITE_CONTENT_REQUEST = 0x10804,
    FRIEND_ROOM_INVITE_STATISTICS = 0x10805,
    FRIEND_ROOM_REWARD_MASTER_REQUEST = 0x10806,
};

/// Waits that the loading shade tells apart although nothing is sent. They collide with no id that travels.
enum class PseudoCommand : std::int32_t {
    NATIVE_WAIT = 9999,
    SOCKET_EVENT_CONNECTED = 0xFF01,
    GET_RULE_PHP_REQUEST = 0xFF02,
};

/// The sub-commands of `FriendPacketBd`. A is the user who acts first, B the other one.
enum class FriendCommand : std::int16_t {
    Friend_A_Add_B_A_Req = 0x0701,
    Friend_A_Add_B_B_Req = 0x0702,
    Friend_A_Add_B_Tell_B = 0x0703,
    Friend_A_Add_B_Rsp_A = 0x0704,
    Friend_A_Add_B_Rsp_B = 0x0705,
    Friend_A_Del_B_A_Req = 0x0706,
    Friend_A_Del_B_Rsp_A = 0x0707,
    Friend_A_Del_B_Tell_B = 0x0708,
    Friend_A_Invite_B_A_Req = 0x0709,
    Friend_A_Invite_B_B_Req = 0x070A,
    Friend_A_Invite_B_Tell_B = 0x070B,
    Friend_A_Invite_B_Friend_Room_Tell_B = 0x070C,
    Friend_A_Invite_B_Rsp_A = 0x070D,
    Friend_Track_Friend = 0x070E,
    FriendOnlineReq = 0x070F,
    FriendOnlineRsp = 0x0710,
    Friend_Online_List_Req = 0x0711,
    Friend_Login = 0x0712,
    Friend_Logout = 0x0713,
    Friend_Enter_Friend_Channel = 0x0714,
    Friend_Leave_Friend_Channel = 0x0715,
    Friend_Add_Channel_Friend = 0x0716,
    Friend_Add_Channel_Friend_Resp = 0x0717,
    Friend_Face_Add_Notice = 0x0718,
    Friend_Add_Phone_Friend = 0x0719,
    FriendRoomInviteReq = 0x071A,
    FriendRoomInviteBd = 0x071B,
    FriendRoomRewardMasterReq = 0x071C,
    FriendRoomRewardMasterResp = 0x071D,
};

/// The sub-commands of `FriendChatPacketBd`.
enum class FriendChatCommand : std::int16_t {
    Friend_Chat_A_Send_B = 0x0801,
    Friend_Chat_A_Send_B_Rep_A = 0x0802,
    Friend_Chat_A_Send_B_Rep_B = 0x0803,
};

/// The sub-commands of `RedPacketBd`.
enum class RedPacketCommand : std::int16_t {
    RedPacketNew = 0x0001,
    RedPacketAwardSuccess = 0x0002,
    RedPacketAgain = 0x0003,
    RedPacketNotExist = 0x0004,
    RedPacketOver = 0x0005,
};

/// Why a room could not be entered. The server also sends 2 to 8 and 28, which carry no further fields.
enum class LoginRoomErrType : std::int32_t {
    LOGIN_ROOM_ERROR = 1,
    NOT_ENOUGH_MONEY = 9,
    KICK_USER_OUT = 10,
    FANG_CHEN_MI = 16,
};

// The ids above come from the other side, which may send one that this client does not know.
template <>
inline constexpr bool kAnyNumberIs<Command> = true;
template <>
inline constexpr bool kAnyNumberIs<WebCommand> = true;
template <>
inline constexpr bool kAnyNumberIs<FriendCommand> = true;
template <>
inline constexpr bool kAnyNumberIs<FriendChatCommand> = true;
template <>
inline constexpr bool kAnyNumberIs<RedPacketCommand> = true;
template <>
inline constexpr bool kAnyNumberIs<LoginRoomErrType> = true;

} // namespace mj
