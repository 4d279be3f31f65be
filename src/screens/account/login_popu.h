// The choice of how to sign in: by phone number, WeChat, QQ or as a guest. The edition may change the four choices
// and carries out the one that is taken; every change of account starts here.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class LoginPopu : public Popup<LoginPopu, LoginDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::LoginPopu;
    using Popup::Popup;

protected:
    void fill(const NoData& data) override;
};

} // namespace mj
