/*
 * Gives the shared code form its registration texts, the looks of its code button and its final
 * step, a fresh sign-in with the act "reg".
 */
#include "screens/account/tel_register_popu.h"

#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "ui/widgets/text.h"

#include <fmt/format.h>

namespace mj {

void TelRegisterPopu::fill(const NoData& /*data*/) {
    // This form cuts nothing: the checks say what is wrong.
    setUpForm({.passwordHint = "输入密码", .passwordRefusal = "密码长度不合法", .act = "reg", .cut = false});
    // A successful login closes the form whoever asked for it; a failed one leaves it open for
    // another try.
    listen<LoginAnswered>(*this, [this](const LoginAnswered& answer) {
        if (answer.succeeded) dismiss(true);
    });
}

void TelRegisterPopu::showCounting(Button& button, int left) {
    // Disabled while the count runs, so showIdle has to enable it again.
    button.setEnable(false);
    button.find<Text>("Text3").setText(fmt::format("重新获取{}", left));
}

void TelRegisterPopu::showIdle(Button& button) {
    button.setEnable(true);
    button.find<Text>("Text3").setText("获取验证码");
}

void TelRegisterPopu::confirm(const phone_form::CodeFields::Typed& typed) {
    phone_form::signInAfresh(typed.phone, typed.password, typed.code, "reg");
}

} // namespace mj
