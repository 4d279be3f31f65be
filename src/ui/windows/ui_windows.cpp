#include "ui/windows/ui_windows.h"

#include "ui/windows/message_box.h"

namespace mj {

void registerUiWindows(WindowConfigMap& windows) {
    windows.add<MessageBox>(
        WindowTag::MessageBox, {.layout = "messageBox", .zOrder = 220, .backHide = true, .stateRemove = true}, [] {
            return MessageBoxData{.text = "网络连接已断开，是否重新连接？", .leftText = "退 出", .rightText = "重 连"};
        });
    windows.add<LeaveGamePopu>(WindowTag::LeaveGamePopu,
                               {.layout = "leaveGamePopu", .zOrder = 210, .backHide = true, .stateRemove = true}, [] {
                                   LeaveGameData data;
                                   data.awardInfo = LeaveGameAward{"明日登录可以领取", "500", "金币的奖励！"};
                                   return data;
                               });
}

} // namespace mj
