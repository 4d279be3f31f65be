#include "screens/account/account_windows.h"

#include "screens/account/login_popu.h"
#include "screens/account/tel_forgot_popu.h"
#include "screens/account/tel_login_popu.h"
#include "screens/account/tel_register_popu.h"
#include "ui/windows/window_config.h"

namespace mj {

void registerAccountWindows(WindowConfigMap& windows) {
    // The forms keep what was typed until their own buttons or Back close them.
    const auto form = [](const char* layout, int level) {
        return WindowRow{.layout = layout, .zOrder = level, .backHide = true, .stateRemove = true};
    };
    windows.add<LoginPopu>(form("loginLayout", 30));
    // As a player sees it who asked for the account to be remembered.
    windows.add<TelLoginPopu>(form("telLoginPopu", 32), [] {
        return RememberedPhone{.remebered = "true", .username = "13800138000", .password = "jade2024"};
    });
    windows.add<TelRegisterPopu>(form("telRegisterPopu", 34));
    windows.add<TelForgotPopu>(form("telForgotPopu", 36));
}

} // namespace mj
