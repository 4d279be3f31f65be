#include "screens/account/phone_form.h"

#include "model/settings/game_config.h"
#include "net/socket_mgr.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/edit_text.h"

namespace mj::phone_form {
namespace {

/// The hints' grey.
constexpr Color kHintColor{150, 150, 150};

bool refuse(const std::string& message) {
    AlarmTip::play(message);
    return false;
}

} // namespace

bool checkPhone(const std::string& phone) {
    return ToolKit::isValidTelNo(phone) || refuse("请输入正确的11位手机号码");
}

bool checkPassword(const std::string& password, std::string_view refusal) {
    return (password.size() >= kLeastPasswordBytes && password.size() <= kMostPasswordBytes) ||
           refuse(std::string(refusal));
}

bool checkCode(const std::string& code) {
    return code.size() >= kLeastCodeBytes || refuse("请输入有效的验证码");
}

void setUpField(EditText& field, std::string hint, std::optional<std::size_t> bytes,
                std::function<void(const std::string&)> changed) {
    field.setHintText(std::move(hint), kHintColor);
    field.setText("");
    field.setOnTextChange([&field, bytes, changed = std::move(changed)](const std::string& text) {
        if (bytes && text.size() > *bytes) field.setText(ToolKit::getSubStr(text, *bytes));
        if (changed) changed(field.getText());
    });
}

void signInAfresh(std::string username, std::string password, std::string verifycode, std::string act) {
    GameConfig& config = GameConfig::getInstance();
    config.lastUserType = UserType::Phone;
    config.lastLoginData = PhoneLoginData{.username = std::move(username),
                                          .password = std::move(password),
                                          .verifycode = std::move(verifycode),
                                          .act = std::move(act)};
    GameSocketMgr->closeSocketSync(true);
}

CodeFields CodeFields::find(DrawingBase& panel, std::string passwordHint, bool cut) {
    CodeFields fields{panel.find<EditText>("et_tel"), panel.find<EditText>("et_psw"), panel.find<EditText>("et_code")};
    const auto limit = [cut](std::size_t bytes) { return cut ? std::optional(bytes) : std::nullopt; };
    setUpField(fields.tel, "输入手机号码", limit(kPhoneBytes));
    setUpField(fields.psw, std::move(passwordHint), limit(kMostPasswordBytes));
    setUpField(fields.code, "输入验证码", limit(kCodeBytes));
    fields.psw.setInputType(kInputFlagPassword);
    return fields;
}

std::optional<CodeFields::Typed> CodeFields::checked(std::string_view passwordRefusal) const {
    Typed typed{tel.getText(), psw.getText(), code.getText()};
    if (!checkPhone(typed.phone) || !checkPassword(typed.password, passwordRefusal) || !checkCode(typed.code))
        return std::nullopt;
    return typed;
}

CodeCountdown::CodeCountdown(DrawingBase& carrier, std::function<void(int)> show, std::function<void()> ended)
    : m_carrier(carrier), m_show(std::move(show)), m_ended(std::move(ended)) {}

void CodeCountdown::start() {
    stop();
    m_left = kCodeWait;
    m_show(m_left);
    m_timer = runEvery(m_carrier, 1000ms, [this] {
        if (--m_left >= 0) return m_show(m_left);
        stop();
        m_ended();
    });
}

void CodeCountdown::stop() {
    if (m_timer) m_timer->destroy();
    m_timer = {};
}

bool CodeCountdown::running() const {
    return static_cast<bool>(m_timer);
}

} // namespace mj::phone_form
