// Where phone credit is won: a small popup that leads to the treasure boxes or to the activities, and closes as it
// hands over.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class GetWayPopu : public Popup<GetWayPopu, GetWayDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::GetWayPopu;
    using Popup::Popup;

protected:
    void fill(const NoData& data) override;
};

} // namespace mj
