// A new password for a phone account, with a texted code. The player then signs in again through the login choice.
#pragma once

#include "app/popup_doors.h"
#include "screens/account/phone_form.h"
#include "ui/windows/popup.h"

namespace mj {

class TelForgotPopu : public Popup<TelForgotPopu, NoData> {
public:
    static constexpr WindowTag kTag = WindowTag::TelForgotPopu;
    using Popup::Popup;

protected:
    void fill(const NoData& data) override;

private:
    void onAskCode();
    void onConfirm();
    void codeIdle();

    std::optional<phone_form::CodeFields> m_fields;
    Text* m_time = nullptr;
    Text* m_label = nullptr;
    std::optional<phone_form::CodeCountdown> m_countdown;
};

} // namespace mj
