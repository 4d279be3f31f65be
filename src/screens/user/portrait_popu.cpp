#include "screens/user/portrait_popu.h"

#include "app/native/native_event.h"
#include "model/player/user_data.h"

#include <string>

namespace mj {

void PortraitPopu::close() {
    // Also while it is still coming up, when a hide would be refused.
    if (!dismiss()) releaseWindow();
}

void PortraitPopu::fill(const NoData& /*data*/) {
    find<Button>("img_bg/btn_takePhoto").setOnClick([this] {
        NativeEvent::getInstance().takePhoto(MyUserData->id.get());
        close();
    });
    find<Button>("img_bg/btn_pickPhoto").setOnClick([this] {
        NativeEvent::getInstance().pickPhoto(std::to_string(MyUserData->id.get().value));
        close();
    });
}

} // namespace mj
