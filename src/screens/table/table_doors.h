// The doors to the table's own popups that later come with their screens, and that the table opens before then.
#pragma once

#include "protocol/seat.h"
#include "protocol/tile.h"
#include "ui/windows/window_door.h"

#include <string>
#include <vector>

namespace mj {

using RoomSettingDoor = Door<WindowTag::RoomSetting>;
using RoomChatDoor = Door<WindowTag::RoomChat>;
/// Friends to ask to the table of a friend room.
using InviteFriendDoor = Door<WindowTag::InviteFriendPopu>;
/// One seated player's tiles as the server reported them.
struct RobotHand {
    LocalSeat localSeatId = SEAT_1;
    /// The seat's word and the user's id: "自己10005".
    std::string prefix;
    Tiles cards;
};
/// Every seat's tiles, which the server shows to a tester; none when the viewer is opened without a report.
struct RobotCardsData {
    std::vector<RobotHand> hands;
};
using RobotCardsDoor = Door<WindowTag::RobotCardsPopu, RobotCardsData>;

} // namespace mj
