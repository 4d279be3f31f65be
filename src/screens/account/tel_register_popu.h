// Registering a phone number with a texted code: the device's guest is bound to the number and signs in with it.
#pragma once

#include "app/popup_doors.h"
#include "screens/account/phone_form.h"
#include "ui/windows/popup.h"

namespace mj {

class TelRegisterPopu : public Popup<TelRegisterPopu, TelRegisterDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::TelRegisterPopu;
    using Popup::Popup;

protected:
    void fill(const NoData& data) override;

private:
    void onAskCode();
    void onConfirm();
    /// The code button works again and says so.
    void codeIdle();

    std::optional<phone_form::CodeFields> m_fields;
    Button* m_codeButton = nullptr;
    std::optional<phone_form::CodeCountdown> m_countdown;
};

} // namespace mj
