#include "app/app_windows.h"

#include "ui/windows/message_box.h"
#include "ui/windows/request_boxes.h"
#include "ui/windows/window_config.h"

namespace mj {

const bool kUppermostRow = windowRow<MessageBox>(
    UppermostDoor::kTag, {.layout = "messageBox", .zOrder = 200, .backHide = true, .stateRemove = true}, [] {
        return MessageBoxData{.text = "作为雀坛一代大侠，怎么能欺负菜鸟呢！快加入更高级别的场次，与高手对决吧！",
                              .leftText = "确定",
                              .singleBtn = true};
    });
// Neither Back nor the shade closes it, since the room waits for an answer; it goes with the table.
const bool kFriendRoomLeaveApplyRow =
    windowRow<FriendRoomLeaveApplyPopu>({.layout = "messageBox", .zOrder = 212, .stateRemove = true}, [] {
        InviteGameData data;
        data.text = "东风不败的长长长长昵称 申请解散房间，是否同意？";
        data.titleText = "提示";
        data.leftText = "拒绝";
        data.rightText = "同意";
        return data;
    });

} // namespace mj
