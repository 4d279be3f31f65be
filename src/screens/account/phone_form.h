// What the three phone forms share: the checks of their fields, the requests they send, and the countdown of the
// button that asks for a texted code.
#pragma once

#include "engine/motion/timer.h"
#include "protocol/command.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mj {

class Button;
class DrawingBase;
class EditText;
class Text;

/// Asks for a code to be texted to `phone`: "reg" to register, "pwd" for a new password.
struct SecurityCodeRequest {
    static constexpr auto command = WebCommand::REGISTER_SECURITY_CODE_PHP_REQUEST;
    std::string phone;
    std::string act;
    void json(auto& io) { io("phone", phone)("act", act); }
};

/// Sets a new password with the texted code.
struct FindPasswordRequest {
    static constexpr auto command = WebCommand::FORGOT_PASSWORD_PHP_REQUEST;
    std::string phone;
    std::string pwd;
    std::string verifycode;
    void json(auto& io) { io("phone", phone)("pwd", pwd)("verifycode", verifycode); }
};

namespace phone_form {

inline constexpr std::size_t kPhoneBytes = 11;
inline constexpr std::size_t kLeastPasswordBytes = 6;
inline constexpr std::size_t kMostPasswordBytes = 16;
inline constexpr std::size_t kLeastCodeBytes = 4;
inline constexpr std::size_t kCodeBytes = 6;
/// The countdown of the code button, in seconds.
inline constexpr int kCodeWait = 60;

// Each check shows its toast when it fails.

bool checkPhone(const std::string& phone);
/// `refusal` names the field: "密码长度不合法" or "新密码长度不合法".
bool checkPassword(const std::string& password, std::string_view refusal);
bool checkCode(const std::string& code);

/// The grey hint, and after every change the field's text cut to `bytes`, if given, at a character's end.
void setUpField(EditText& field, std::string hint, std::optional<std::size_t> bytes = {},
                std::function<void(const std::string&)> changed = {});

/// The signed-in player is signed out and the connection opened again, whose automatic login then signs in by
/// phone with what was handed over.
void signInAfresh(std::string username, std::string password, std::string verifycode = {}, std::string act = {});

/// The number, password and code fields of the registration and the reset form.
struct CodeFields {
    /// What was typed, once it passed the checks.
    struct Typed {
        std::string phone;
        std::string password;
        std::string code;
    };

    /// Sets the three up in `panel`, the password masked. `cut` keeps each within the bytes it may have.
    static CodeFields find(DrawingBase& panel, std::string passwordHint, bool cut);
    /// Checks the number, the password and the code, in this order; `passwordRefusal` names the password.
    std::optional<Typed> checked(std::string_view passwordRefusal) const;

    EditText& tel;
    EditText& psw;
    EditText& code;
};

/// Counts down from 60 on a timer of `carrier`, once a second, and ends on the tick after the one that shows 0.
class CodeCountdown {
public:
    /// `show` gets each second left, 60 at once; `ended` runs when the count has run out, not when it is stopped.
    CodeCountdown(DrawingBase& carrier, std::function<void(int)> show, std::function<void()> ended);

    void start();
    void stop();
    bool running() const;

private:
    DrawingBase& m_carrier;
    std::function<void(int)> m_show;
    std::function<void()> m_ended;
    Handle<Timer> m_timer;
    int m_left = 0;
};

} // namespace phone_form
} // namespace mj
