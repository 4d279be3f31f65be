// The names by which popups are opened, and the ways they come and go.
#pragma once

#include <cstdint>

namespace mj {

/// One per popup. The numbers are those the server and the stored settings use; the gaps are unassigned.
enum class WindowTag : std::int32_t {
    MessageBox = 1,
    LeaveGamePopu = 2,
    NoticePopu = 3,
    UserPopu = 4,
    RankPopu = 5,
    FriendPopu = 7,
    ShopPopu = 8,
    SettingPopu = 9,
    HelpPopu = 10,
    MessagePopu = 11,
    RechargePopu = 12,
    PortraitPopu = 13,
    UpdatePopu = 14,
    FeedbackPopu = 15,
    MailBoxPopu = 16,
    MailDetailPopu = 20,
    LoginPopu = 21,
    TelLoginPopu = 22,
    TelRegisterPopu = 23,
    TelForgotPopu = 24,
    SignAwardPopu = 25,
    FirstPayBagPopu = 26,
    RankUserPopu = 27,
    AntiAddictionPopu = 28,
    ActivityPopu = 29,
    PayPopu = 30,
    UserRulePopu = 31,
    PayComfirmPopu = 32,
    BoxPopu = 33,
    BankruptPopu = 34,
    WelfarePopu = 35,
    UserInfoPopu = 51,
    RoomSetting = 52,
    RoomChat = 53,
    GameOverWinPopu = 54,
    GameOverLosePopu = 55,
    GameOverWinDetailPopu = 56,
    GameOverLoseDetailPopu = 57,
    RedPacketGetPopu = 58,
    RedPacketSendPopu = 59,
    RedPacketSendDetailPopu = 60,
    WorldChatPopu = 61,
    BuyPropPopu = 62,
    ActivationCodePopu = 63,
    NewGiftPopu = 64,
    ReconnMessageBox = 80,
    GuidePopu = 81,
    FanHelpPopu = 82,
    AddFriendPopu = 83,
    InviteFriendPopu = 98,
    RobotCardsPopu = 99,
    TestToolPopu = 100,
    UppermostPopu = 101,
    InviteGamePopu = 102,
    WriteMsgPopu = 103,
    GetWayPopu = 104,
    WriteMsgShowPopu = 105,
    FriendRoomPopu = 106,
    EnterFriendRoomPopu = 107,
    FriendRoomBillPopu = 109,
    FriendRoomLeaveApplyPopu = 110,
    FriendRoomRewardMasterPopu = 111,
};

/// How a popup appears and goes. Only `POPUP` and `TRANSLATE_DOWN` move; the others show and hide at once.
enum class WindowStyle : std::uint8_t {
    NORMAL = 1,
    TRANSLATE_DOWN = 2,
    TRANSLATE_UP = 3,
    TRANSLATE_LEFT = 4,
    TRANSLATE_RIGHT = 5,
    POPUP = 6,
};

/// Such as "MessageBox", for names, messages and pictures; "WindowTag" for a value outside the list.
const char* windowTagName(WindowTag tag);

} // namespace mj
