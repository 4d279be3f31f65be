// The doors to the popups that only the lobby opens, as the buttons of its bar do; each popup, in a folder after the
// lobby's, derives from its door here. A door that src/app opens too stands in `app/popup_doors.h`, which far more
// files include.
#pragma once

#include "app/popup_doors.h"

namespace mj {

using FriendDoor = Door<WindowTag::FriendPopu, LobbyPopupData>;
using SettingDoor = Door<WindowTag::SettingPopu, LobbyPopupData>;
using WelfareDoor = Door<WindowTag::WelfarePopu, LobbyPopupData>;

} // namespace mj
