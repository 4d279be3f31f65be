// The rows of the friend-room page and of the room-number keypad.
#pragma once

namespace mj {

class WindowConfigMap;

void registerFriendRoomWindows(WindowConfigMap& windows);
/// Turns the open friend-room page to its records, filled with long nicks and large scores, for a look at them.
void showSampleFriendRoomBills();

} // namespace mj
