// The empty page behind which an iPhone shows the activity centre. It covers the lobby while it is there.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class ActivityPopu : public Popup<ActivityPopu, ActivityDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::ActivityPopu;
    using Popup::Popup;

protected:
    void fill(const LobbyPopupData& data) override;
};

/// A popup with nothing in it, which nothing opens.
class MessagePopu : public Popup<MessagePopu, NoData> {
public:
    static constexpr WindowTag kTag = WindowTag::MessagePopu;
    using Popup::Popup;

protected:
    void fill(const NoData& /*data*/) override {}
};

} // namespace mj
