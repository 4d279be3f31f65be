// A new password for a phone account, with a texted code. The player then signs in again through the login choice.
#pragma once

#include "app/popup_doors.h"
#include "screens/account/code_form.h"
#include "ui/windows/popup.h"

namespace mj {

class TelForgotPopu : public Popup<TelForgotPopu, NoData, CodeForm> {
public:
    static constexpr WindowTag kTag = WindowTag::TelForgotPopu;
    using Popup::Popup;

protected:
    void fill(const NoData& data) override;
    void showCounting(Button& button, int left) override;
    void showIdle(Button& button) override;
    void confirm(const phone_form::CodeFields::Typed& typed) override;
};

} // namespace mj
