// The feedback view on a page of its own, over the whole screen, as the activity centre asks for it.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class FeedbackPopu : public Popup<FeedbackPopu, FeedbackDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::FeedbackPopu;
    using Popup::Popup;

protected:
    void fill(const LobbyPopupData& data) override;
};

} // namespace mj
