/*
 * Runs the phone sign-in form: filling it puts in the remembered account, wires the buttons and
 * listens for the login's answer. The login button checks both fields, notes the pair in m_tried
 * and hands it to signInAfresh. The outcome comes back later as LoginAnswered, and only then is
 * the account remembered or forgotten and the form dismissed.
 */
#include "screens/account/tel_login_popu.h"

#include "app/platform/remembered_phone.h"
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "screens/account/phone_form.h"
#include "screens/account/tel_forgot_popu.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/image.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr char kPasswordHint[] = "输入密码";
constexpr Color kLinkColor{0x00, 0x87, 0x3c};
constexpr Color kHintColor{150, 150, 150};
constexpr Color kStarColor{0x5a, 0x34, 0x20};

} // namespace

void TelLoginPopu::fill(const RememberedPhone& remembered) {
    using namespace phone_form;
    DrawingBase& panel = find("img_bg");
    m_tel = &panel.find<EditText>("et_tel");
    m_psw = &panel.find<EditText>("et_psw");
    m_stars = &panel.find<Text>("text_psw");
    setUpField(*m_tel, "输入手机号码", kPhoneBytes);
    setUpField(*m_psw, kPasswordHint, kMostPasswordBytes, [this](const std::string&) { showStars(); });
    // The field takes the typing; the stars stand in for what it would show.
    m_psw->setInputType(kInputFlagPassword);
    m_psw->setTransparency(0);

    // An empty flag counts as ticked, so a player with nothing stored starts with the box on. With
    // another text than "true" the box is off and both fields stay empty.
    m_remember = remembered.remebered.empty() || remembered.remebered == "true";
    if (m_remember) {
        m_tel->setText(remembered.username);
        m_psw->setText(remembered.password);
    }
    showRemember();
    // Called here as well as on each change: with the box off no text was set, so no change would
    // bring up the hint.
    showStars();

    panel.find<Button>("btn_remember_psw").setOnClick([this] {
        m_remember = !m_remember;
        showRemember();
    });
    auto& forgot = panel.find<Button>("btn_forgot_psw");
    forgot.add<Text>(TextParams{
        .text = "找回密码", .size = 30, .height = forgot.getSize().height, .color = kLinkColor, .font = "underline"});
    forgot.setOnClick([this] {
        WindowManager::getInstance().open<TelForgotPopu>();
        dismiss(true);
    });
    panel.find<Button>("btn_register").setOnClick([this] {
        WindowManager::getInstance().open<TelRegisterDoor>();
        dismiss(true);
    });
    panel.find<Button>("btn_login").setOnClick([this] { onLogin(); });
    listen<LoginAnswered>(*this, [this](const LoginAnswered& answer) { onLoginAnswered(answer.succeeded); });
}

void TelLoginPopu::showRemember() {
    find<Image>("img_bg/btn_remember_psw/img_check").setFile(m_remember ? "login/checked.png" : "login/check_bg.png");
}

// Draws one star for each byte, not each character: "abc123" gives six stars, while a character of
// three UTF-8 bytes gives three.
void TelLoginPopu::showStars() {
    const std::string password = m_psw->getText();
    if (password.empty())
        m_stars->setText(kPasswordHint, {}, {}, kHintColor);
    else
        m_stars->setText(std::string(password.size(), '*'), {}, {}, kStarColor);
}

void TelLoginPopu::onLogin() {
    using namespace phone_form;
    const std::string phone = m_tel->getText();
    const std::string password = m_psw->getText();
    // The number is checked first and a failure ends the test, so at most one toast shows for a
    // press.
    if (!checkPhone(phone) || !checkPassword(password, "密码长度不合法")) return;
    // Noted before the request goes out, since an answer that finds m_tried empty is ignored.
    m_tried = {phone, password};
    signInAfresh(phone, password);
}

void TelLoginPopu::onLoginAnswered(bool succeeded) {
    // Only the answer to this form's own login decides what is remembered; a reconnection's is none of its business.
    if (!m_tried) return;
    // Taking the pair also empties m_tried, so one attempt is settled by one answer. After a
    // failure the form stays open and the next press notes a new pair.
    const auto [phone, password] = *std::exchange(m_tried, std::nullopt);
    if (!succeeded) return;
    if (m_remember)
        rememberPhone(phone, password);
    else
        forgetPhone();
    dismiss(true);
}

} // namespace mj
