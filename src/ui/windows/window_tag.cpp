/*
 * Gives a window tag a readable name, as the window manager's messages need. Enumerators are
 * matched to string literals; another value, such as a feature's own WindowTag{1001}, matches no
 * case and takes its name from its row in the window table, or a general name if it has none.
 */
#include "ui/windows/window_tag.h"

#include "ui/windows/window_config.h"

namespace mj {

// The caller does not own the result. A literal lasts for the whole run, but a row's name lasts
// only as long as its entry: adding other rows leaves it in place, as map nodes do not move, while
// replacing or taking away the row ends it. Copy the name if it must outlive the row.
const char* windowTagName(WindowTag tag) {
    // Asked before the table, so that an enumerator has its name even without a row, which is just
    // when openDoor logs it. It also gives the tag's own name where a row under a second tag
    // carries the name of a shared class. An enumerator without a case would go on to the table.
    switch (tag) {
    case WindowTag::MessageBox: return "MessageBox";
    case WindowTag::LeaveGamePopu: return "LeaveGamePopu";
    case WindowTag::NoticePopu: return "NoticePopu";
    case WindowTag::UserPopu: return "UserPopu";
    case WindowTag::RankPopu: return "RankPopu";
    case WindowTag::FriendPopu: return "FriendPopu";
    case WindowTag::ShopPopu: return "ShopPopu";
    case WindowTag::SettingPopu: return "SettingPopu";
    case WindowTag::HelpPopu: return "HelpPopu";
    case WindowTag::MessagePopu: return "MessagePopu";
    case WindowTag::RechargePopu: return "RechargePopu";
    case WindowTag::PortraitPopu: return "PortraitPopu";
    case WindowTag::UpdatePopu: return "UpdatePopu";
    case WindowTag::FeedbackPopu: return "FeedbackPopu";
    case WindowTag::MailBoxPopu: return "MailBoxPopu";
    case WindowTag::MailDetailPopu: return "MailDetailPopu";
    case WindowTag::LoginPopu: return "LoginPopu";
    case WindowTag::TelLoginPopu: return "TelLoginPopu";
    case WindowTag::TelRegisterPopu: return "TelRegisterPopu";
    case WindowTag::TelForgotPopu: return "TelForgotPopu";
    case WindowTag::SignAwardPopu: return "SignAwardPopu";
    case WindowTag::FirstPayBagPopu: return "FirstPayBagPopu";
    case WindowTag::RankUserPopu: return "RankUserPopu";
    case WindowTag::AntiAddictionPopu: return "AntiAddictionPopu";
    case WindowTag::ActivityPopu: return "ActivityPopu";
    case WindowTag::PayPopu: return "PayPopu";
    case WindowTag::UserRulePopu: return "UserRulePopu";
    case WindowTag::PayComfirmPopu: return "PayComfirmPopu";
    case WindowTag::BoxPopu: return "BoxPopu";
    case WindowTag::BankruptPopu: return "BankruptPopu";
    case WindowTag::WelfarePopu: return "WelfarePopu";
    case WindowTag::UserInfoPopu: return "UserInfoPopu";
    case WindowTag::RoomSetting: return "RoomSetting";
    case WindowTag::RoomChat: return "RoomChat";
    case WindowTag::GameOverWinPopu: return "GameOverWinPopu";
    case WindowTag::GameOverLosePopu: return "GameOverLosePopu";
    case WindowTag::GameOverWinDetailPopu: return "GameOverWinDetailPopu";
    case WindowTag::GameOverLoseDetailPopu: return "GameOverLoseDetailPopu";
    case WindowTag::RedPacketGetPopu: return "RedPacketGetPopu";
    case WindowTag::RedPacketSendPopu: return "RedPacketSendPopu";
    case WindowTag::RedPacketSendDetailPopu: return "RedPacketSendDetailPopu";
    case WindowTag::WorldChatPopu: return "WorldChatPopu";
    case WindowTag::BuyPropPopu: return "BuyPropPopu";
    case WindowTag::ActivationCodePopu: return "ActivationCodePopu";
    case WindowTag::NewGiftPopu: return "NewGiftPopu";
    case WindowTag::ReconnMessageBox: return "ReconnMessageBox";
    case WindowTag::GuidePopu: return "GuidePopu";
    case WindowTag::FanHelpPopu: return "FanHelpPopu";
    case WindowTag::AddFriendPopu: return "AddFriendPopu";
    case WindowTag::InviteFriendPopu: return "InviteFriendPopu";
    case WindowTag::RobotCardsPopu: return "RobotCardsPopu";
    // With no row for this tag, a click on the test button logs this name in its warning.
    case WindowTag::TestToolPopu: return "TestToolPopu";
    case WindowTag::UppermostPopu: return "UppermostPopu";
    case WindowTag::InviteGamePopu: return "InviteGamePopu";
    case WindowTag::WriteMsgPopu: return "WriteMsgPopu";
    case WindowTag::GetWayPopu: return "GetWayPopu";
    case WindowTag::WriteMsgShowPopu: return "WriteMsgShowPopu";
    case WindowTag::FriendRoomPopu: return "FriendRoomPopu";
    case WindowTag::EnterFriendRoomPopu: return "EnterFriendRoomPopu";
    case WindowTag::FriendRoomBillPopu: return "FriendRoomBillPopu";
    case WindowTag::FriendRoomLeaveApplyPopu: return "FriendRoomLeaveApplyPopu";
    case WindowTag::FriendRoomRewardMasterPopu: return "FriendRoomRewardMasterPopu";
    }
    // A tag that its feature declares beside itself is named by its popup's row. The window table is missing only
    // before the ui services exist, or after they end.
    if (WindowConfigMap::hasInstance())
        if (const WindowConfigMap::Entry* entry = WindowConfigMap::getInstance().find(tag)) return entry->name.c_str();
    // Reached with no table, or with no row for the tag; opening an unlisted tag without a row
    // therefore logs this same word, whatever its number.
    return "WindowTag";
}

} // namespace mj
