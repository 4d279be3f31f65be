/*
 * Covers the lobby first, then has the device open the activity page at the address in the hall's
 * config.
 */
#include "screens/settings/activity_popu.h"

#include "app/native/native_event.h"
#include "model/settings/hall_config.h"
#include "screens/common/lobby_cover.h"

namespace mj {
void ActivityPopu::fill(const LobbyPopupData& /*data*/) {
    coverLobby(*this);
    NativeEvent::getInstance().openAppleActivity(HallConfig::getInstance().getActivityUrl());
}

} // namespace mj
