#include "screens/account/tel_forgot_popu.h"

#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "net/socket_mgr.h"
#include "ui/widgets/text.h"

#include <fmt/format.h>

namespace mj {

void TelForgotPopu::fill(const NoData& /*data*/) {
    setUpForm({.passwordHint = "输入新密码", .passwordRefusal = "新密码长度不合法", .act = "pwd", .cut = true});
    // Nothing else opens: the player signs in afresh through the login choice.
    listen<PasswordReset>(*this, [this](const PasswordReset&) { dismiss(true); });
}

// While it counts the button keeps its look.
void TelForgotPopu::showCounting(Button& button, int left) {
    button.find<Text>("text_time").setText(fmt::format("重新获取{}S", left));
    button.find<Text>("text_label").hide();
}

void TelForgotPopu::showIdle(Button& button) {
    button.find<Text>("text_time").setText("");
    button.find<Text>("text_label").show();
}

void TelForgotPopu::confirm(const phone_form::CodeFields::Typed& typed) {
    GameSocketMgr->sendMsg(FindPasswordRequest{.phone = typed.phone, .pwd = typed.password, .verifycode = typed.code});
}

} // namespace mj
