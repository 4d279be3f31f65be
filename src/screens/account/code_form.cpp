#include "screens/account/code_form.h"

#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "net/socket_mgr.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"

namespace mj {

void CodeForm::setUpForm(Wording wording) {
    using namespace phone_form;
    m_wording = std::move(wording);
    DrawingBase& panel = find("img_bg");
    m_fields.emplace(CodeFields::find(panel, m_wording.passwordHint, m_wording.cut));
    m_codeButton = &panel.find<Button>("btn_security_code");
    m_countdown.emplace(
        panel.find("view_time"), [this](int left) { showCounting(*m_codeButton, left); }, [this] { idle(); });
    idle();
    m_codeButton->setOnClick([this] {
        if (!m_countdown->running()) askCode();
    });
    panel.find<Button>("btn_comfirm").setOnClick([this] {
        if (const auto typed = m_fields->checked(m_wording.passwordRefusal)) confirm(*typed);
    });
    listen<SecurityCodeRefused>(*this, [this](const SecurityCodeRefused&) {
        m_countdown->stop();
        idle();
    });
}

void CodeForm::askCode() {
    const std::string phone = m_fields->tel.getText();
    if (!phone_form::checkPhone(phone)) return;
    GameSocketMgr->sendMsg(SecurityCodeRequest{.phone = phone, .act = m_wording.act}, false);
    m_countdown->start();
}

void CodeForm::idle() {
    showIdle(*m_codeButton);
}

} // namespace mj
