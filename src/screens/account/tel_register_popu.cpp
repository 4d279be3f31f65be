#include "screens/account/tel_register_popu.h"

#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "net/socket_mgr.h"
#include "ui/widgets/edit_text.h"

#include <fmt/format.h>

namespace mj {

void TelRegisterPopu::fill(const NoData& /*data*/) {
    using namespace phone_form;
    DrawingBase& panel = find("img_bg");
    // This form cuts nothing: the checks say what is wrong.
    m_fields.emplace(CodeFields::find(panel, "输入密码", false));

    m_codeButton = &panel.find<Button>("btn_security_code");
    auto& label = m_codeButton->find<Text>("Text3");
    m_countdown.emplace(
        panel.find("view_time"), [&label](int left) { label.setText(fmt::format("重新获取{}", left)); },
        [this] { codeIdle(); });
    m_codeButton->setOnClick([this] { onAskCode(); });
    panel.find<Button>("btn_comfirm").setOnClick([this] { onConfirm(); });

    listen<SecurityCodeRefused>(*this, [this](const SecurityCodeRefused&) {
        m_countdown->stop();
        codeIdle();
    });
    listen<LoginAnswered>(*this, [this](const LoginAnswered& answer) {
        if (answer.succeeded) dismiss(true);
    });
}

void TelRegisterPopu::onAskCode() {
    const std::string phone = m_fields->tel.getText();
    if (!phone_form::checkPhone(phone)) return;
    GameSocketMgr->sendMsg(SecurityCodeRequest{.phone = phone, .act = "reg"}, false);
    m_codeButton->setEnable(false);
    m_countdown->start();
}

void TelRegisterPopu::onConfirm() {
    if (const auto typed = m_fields->checked("密码长度不合法"))
        phone_form::signInAfresh(typed->phone, typed->password, typed->code, "reg");
}

void TelRegisterPopu::codeIdle() {
    m_codeButton->setEnable(true);
    m_codeButton->find<Text>("Text3").setText("获取验证码");
}

} // namespace mj
