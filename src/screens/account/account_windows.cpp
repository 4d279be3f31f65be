#include "screens/account/login_popu.h"
#include "screens/account/tel_forgot_popu.h"
#include "screens/account/tel_login_popu.h"
#include "screens/account/tel_register_popu.h"
#include "ui/windows/window_config.h"

namespace mj {
namespace {

// The forms keep what was typed until their own buttons or Back close them.
WindowRow form(const char* layout, int level) {
    return WindowRow{.layout = layout, .zOrder = level, .backHide = true, .stateRemove = true};
}

} // namespace

const bool kLoginRow = windowRow<LoginPopu>(form("loginLayout", 30));
// As a player sees it who asked for the account to be remembered.
const bool kTelLoginRow = windowRow<TelLoginPopu>(form("telLoginPopu", 32), [] {
    return RememberedPhone{.remebered = "true", .username = "13800138000", .password = "jade2024"};
});
const bool kTelRegisterRow = windowRow<TelRegisterPopu>(form("telRegisterPopu", 34));
const bool kTelForgotRow = windowRow<TelForgotPopu>(form("telForgotPopu", 36));

} // namespace mj
