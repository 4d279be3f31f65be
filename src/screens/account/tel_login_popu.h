// Signing in with a phone number and password. The remember box keeps the account for the next start, which then
// signs in by itself; the form also leads to registration and to a new password.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class EditText;
class Text;

class TelLoginPopu : public Popup<TelLoginPopu, TelLoginDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::TelLoginPopu;
    using Popup::Popup;

protected:
    void fill(const RememberedPhone& remembered) override;

private:
    void showRemember();
    void showStars();
    void onLogin();
    void onLoginAnswered(bool succeeded);

    EditText* m_tel = nullptr;
    EditText* m_psw = nullptr;
    Text* m_stars = nullptr;
    bool m_remember = false;
    /// What this form's own login tried, kept until its answer.
    std::optional<std::pair<std::string, std::string>> m_tried;
};

} // namespace mj
