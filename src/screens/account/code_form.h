// What the registration and the reset form share: a number, a password and a code texted to the number, whose button
// counts down before it may ask again.
#pragma once

#include "screens/account/phone_form.h"
#include "ui/windows/game_window.h"

#include <optional>
#include <string>

namespace mj {

/// The base of the two forms: `class TelForgotPopu : public Popup<TelForgotPopu, NoData, CodeForm>`.
class CodeForm : public GameWindow {
public:
    using GameWindow::GameWindow;

protected:
    struct Wording {
        std::string passwordHint;
        /// The toast of a password of the wrong length.
        std::string passwordRefusal;
        /// How the code request names the form: "reg" or "pwd".
        std::string act;
        /// Whether each field cuts what is typed to the bytes it may have, or leaves it to the checks.
        bool cut = false;
    };

    /// Sets the form up in its panel, "img_bg"; the popup's `fill` calls it.
    void setUpForm(Wording wording);

    /// The code button while it counts down, `left` seconds to go; taps on it then ask for nothing.
    virtual void showCounting(Button& button, int left) = 0;
    /// The code button once it may ask again.
    virtual void showIdle(Button& button) = 0;
    /// Sends what was typed, once it passed the checks.
    virtual void confirm(const phone_form::CodeFields::Typed& typed) = 0;

private:
    void askCode();
    void idle();

    Wording m_wording;
    Button* m_codeButton = nullptr;
    std::optional<phone_form::CodeFields> m_fields;
    std::optional<phone_form::CodeCountdown> m_countdown;
};

} // namespace mj
