#include "screens/settings/activity_popu.h"

#include "app/native/native_event.h"
#include "model/settings/hall_config.h"
#include "screens/settings/user_rule_popu.h"

namespace mj {
void ActivityPopu::fill(const LobbyPopupData& /*data*/) {
    coverLobby(true);
    NativeEvent::getInstance().openAppleActivity(HallConfig::getInstance().getActivityUrl());
}

void ActivityPopu::onHidenEnd(bool isOtherDismiss) {
    coverLobby(false);
    Popup::onHidenEnd(isOtherDismiss);
}

void ActivityPopu::teardown() {
    coverLobby(false);
    Popup::teardown();
}

} // namespace mj
