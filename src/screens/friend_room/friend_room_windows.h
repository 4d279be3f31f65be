// The rows of the friend-room page and of the room-number keypad.
#pragma once

namespace mj {

class WindowConfigMap;

void registerFriendRoomWindows(WindowConfigMap& windows);

} // namespace mj
