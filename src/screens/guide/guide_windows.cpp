#include "screens/guide/guide_windows.h"

#include "screens/guide/guide_popu.h"
#include "ui/windows/window_config.h"

namespace mj {

void registerGuideWindows(WindowConfigMap& windows) {
    // No close button: Back and a tap beside the carousel close it, and so does the table that it leads to.
    windows.add<GuidePopu>(
        {.layout = "guidePopu", .zOrder = 100, .bgTouchHide = true, .backHide = true, .stateRemove = true},
        [] { return GuidePopuData{GameType::WHMJ}; });
}

} // namespace mj
