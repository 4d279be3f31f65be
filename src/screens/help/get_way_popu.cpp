#include "screens/help/get_way_popu.h"

#include "app/app.h"
#include "ui/windows/window_manager.h"

namespace mj {

void GetWayPopu::fill(const NoData& /*data*/) {
    // The boxes open whatever the server's switches say; the activities ask for the login and honour them.
    onClick("img_bg/btn_case", [this](const Touch&) {
        WindowManager::getInstance().open<BoxDoor>({}, WindowStyle::NORMAL);
        dismiss(true);
    });
    onClick("img_bg/btn_activity", [this](const Touch&) {
        app->enter2Scene<ActivityDoor>(true, {}, WindowStyle::NORMAL);
        dismiss(true);
    });
}

} // namespace mj
