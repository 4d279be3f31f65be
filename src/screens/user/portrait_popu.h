// The choice of a new avatar: a photo taken now or one picked from the album, which the player's page then uploads.
#pragma once

#include "ui/windows/popup.h"

namespace mj {

class PortraitPopu : public Popup<PortraitPopu, NoData> {
public:
    static constexpr WindowTag kTag = WindowTag::PortraitPopu;
    explicit PortraitPopu(std::string_view layout = "portraitPopu") : Popup(layout) {}

protected:
    void fill(const NoData& data) override;

private:
    void close();
};

} // namespace mj
