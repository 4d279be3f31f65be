// Registering a phone number with a texted code: the device's guest is bound to the number and signs in with it.
#pragma once

#include "app/popup_doors.h"
#include "screens/account/code_form.h"
#include "ui/windows/popup.h"

namespace mj {

class TelRegisterPopu : public Popup<TelRegisterPopu, TelRegisterDoor, CodeForm> {
public:
    static constexpr WindowTag kTag = WindowTag::TelRegisterPopu;
    using Popup::Popup;

protected:
    void fill(const NoData& data) override;
    void showCounting(Button& button, int left) override;
    void showIdle(Button& button) override;
    void confirm(const phone_form::CodeFields::Typed& typed) override;
};

} // namespace mj
