#include "ui/windows/ui_windows.h"

#include "ui/windows/message_box.h"
#include "ui/windows/request_boxes.h"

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
    // Pushes open these over whatever shows, and the next waiting request follows when one goes.
    windows.add<AddFriendPopu>(WindowTag::AddFriendPopu,
                               {.layout = "messageBox", .zOrder = 214, .backHide = true, .stateRemove = true}, [] {
                                   AddFriendData data;
                                   data.text = "东风不败 请求添加您为麻友，是否接受？";
                                   data.leftText = "拒绝";
                                   data.rightText = "欣然接受";
                                   return data;
                               });
    windows.add<InviteGamePopu>(WindowTag::InviteGamePopu,
                                {.layout = "messageBox", .zOrder = 216, .backHide = true, .stateRemove = true}, [] {
                                    InviteGameData data;
                                    data.text = "您的麻友 东风不败 在 国标麻将 邀请您，是否前往？";
                                    data.leftText = "残忍拒绝";
                                    data.rightText = "欣然前往";
                                    return data;
                                });
}

} // namespace mj
