/*
 * Declares the table rows of four boxes while the program's globals are initialized, each with
 * sample data to open it on. The constants hold nothing but true: initializing them is what queues
 * a row, and the window table adds the queued rows when it is made.
 */
#include "ui/windows/message_box.h"
#include "ui/windows/request_boxes.h"
#include "ui/windows/window_config.h"

namespace mj {

const bool kMessageBoxRow =
    windowRow<MessageBox>({.layout = "messageBox", .zOrder = 220, .backHide = true, .stateRemove = true}, [] {
        return MessageBoxData{.text = "网络连接已断开，是否重新连接？", .leftText = "退 出", .rightText = "重 连"};
    });
const bool kLeaveGameRow =
    windowRow<LeaveGamePopu>({.layout = "leaveGamePopu", .zOrder = 210, .backHide = true, .stateRemove = true}, [] {
        LeaveGameData data;
        data.awardInfo = LeaveGameAward{"明日登录可以领取", "500", "金币的奖励！"};
        return data;
    });
// Pushes open these over whatever shows, and the next waiting request follows when one goes.
const bool kAddFriendRow =
    windowRow<AddFriendPopu>({.layout = "messageBox", .zOrder = 214, .backHide = true, .stateRemove = true}, [] {
        AddFriendData data;
        data.text = "东风不败 请求添加您为麻友，是否接受？";
        data.leftText = "拒绝";
        data.rightText = "欣然接受";
        return data;
    });
// Level 216 over the friend request's 214 leaves 215 for the shade, so an open friend request lies
// beneath the shade of an invitation.
const bool kInviteGameRow =
    windowRow<InviteGamePopu>({.layout = "messageBox", .zOrder = 216, .backHide = true, .stateRemove = true}, [] {
        InviteGameData data;
        data.text = "您的麻友 东风不败 在 国标麻将 邀请您，是否前往？";
        data.leftText = "残忍拒绝";
        data.rightText = "欣然前往";
        return data;
    });

} // namespace mj
