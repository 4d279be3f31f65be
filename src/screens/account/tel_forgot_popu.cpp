#include "screens/account/tel_forgot_popu.h"

#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "net/socket_mgr.h"
#include "ui/widgets/edit_text.h"

#include <fmt/format.h>

namespace mj {

void TelForgotPopu::fill(const NoData& /*data*/) {
    using namespace phone_form;
    DrawingBase& panel = find("img_bg");
    m_fields.emplace(CodeFields::find(panel, "输入新密码", true));

    auto& codeButton = panel.find<Button>("btn_security_code");
    m_time = &codeButton.find<Text>("text_time");
    m_label = &codeButton.find<Text>("text_label");
    m_countdown.emplace(
        panel.find("view_time"),
        [this](int left) {
            m_time->setText(fmt::format("重新获取{}S", left));
            m_label->hide();
        },
        [this] { codeIdle(); });
    codeIdle();
    // While it counts the button keeps its look and takes no taps.
    codeButton.setOnClick([this] {
        if (!m_countdown->running()) onAskCode();
    });
    panel.find<Button>("btn_comfirm").setOnClick([this] { onConfirm(); });

    listen<SecurityCodeRefused>(*this, [this](const SecurityCodeRefused&) {
        m_countdown->stop();
        codeIdle();
    });
    // Nothing else opens: the player signs in afresh through the login choice.
    listen<PasswordReset>(*this, [this](const PasswordReset&) { dismiss(true); });
}

void TelForgotPopu::onAskCode() {
    const std::string phone = m_fields->tel.getText();
    if (!phone_form::checkPhone(phone)) return;
    GameSocketMgr->sendMsg(SecurityCodeRequest{.phone = phone, .act = "pwd"}, false);
    m_countdown->start();
}

void TelForgotPopu::onConfirm() {
    if (const auto typed = m_fields->checked("新密码长度不合法"))
        GameSocketMgr->sendMsg(
            FindPasswordRequest{.phone = typed->phone, .pwd = typed->password, .verifycode = typed->code});
}

void TelForgotPopu::codeIdle() {
    m_time->setText("");
    m_label->show();
}

} // namespace mj
