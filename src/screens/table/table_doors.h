// The doors to the table's own popups that later come with their screens, and that the table opens before then.
#pragma once

#include "protocol/packets/deal.h"
#include "ui/windows/window_door.h"

namespace mj {

using RoomSettingDoor = Door<WindowTag::RoomSetting>;
using RoomChatDoor = Door<WindowTag::RoomChat>;
/// Friends to ask to the table of a friend room.
using InviteFriendDoor = Door<WindowTag::InviteFriendPopu>;
/// The other seats' tiles, which the server shows to a tester.
using RobotCardsDoor = Door<WindowTag::RobotCardsPopu, RobotCardsBd>;

} // namespace mj
