// The rows of the friend-room page, the room-number keypad, the series' bill and the tip to the master.
#pragma once

namespace mj {

class WindowConfigMap;

void registerFriendRoomWindows(WindowConfigMap& windows);
/// The bill at a series' end and the tip to the master that it offers.
void registerFriendRoomBillWindows(WindowConfigMap& windows);
/// Turns the open friend-room page to its records, filled with long nicks and large scores, for a look at them.
void showSampleFriendRoomBills();

} // namespace mj
