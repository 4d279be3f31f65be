#include "screens/help/help_windows.h"

#include "screens/help/help_popu.h"
#include "ui/windows/window_config.h"

namespace mj {

void registerHelpWindows(WindowConfigMap& windows) {
    // Over the whole screen, so Back and its own button close it; it goes with the screen it was opened over.
    windows.add<HelpPopu>({.layout = "helpPopu", .zOrder = 30, .backHide = true, .stateRemove = true}, [] {
        return LobbyPopupData{GameType::SCXLMJ, std::nullopt};
    });
}

} // namespace mj
