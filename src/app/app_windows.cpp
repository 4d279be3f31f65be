#include "app/app_windows.h"

#include "ui/windows/message_box.h"
#include "ui/windows/window_config.h"

namespace mj {

void registerAppWindows(WindowConfigMap& windows) {
    windows.add<MessageBox>(
        WindowTag::UppermostPopu, {.layout = "messageBox", .zOrder = 200, .backHide = true, .stateRemove = true}, [] {
            return MessageBoxData{.text = "作为雀坛一代大侠，怎么能欺负菜鸟呢！快加入更高级别的场次，与高手对决吧！",
                                  .leftText = "确定",
                                  .singleBtn = true};
        });
}

} // namespace mj
