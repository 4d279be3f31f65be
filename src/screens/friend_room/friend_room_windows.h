// The friend-room page's further sample, which the gallery shows after its row's.
#pragma once

namespace mj {

/// Turns the open friend-room page to its records, filled with long nicks and large scores, for a look at them.
void showSampleFriendRoomBills();

} // namespace mj
