// The friends screen's further samples, which the gallery shows after its row's.
#pragma once

namespace mj {

/// In the gallery, once the friends screen's sample shows: its page of requests.
void showSampleFriendRequests();
/// Then its page for adding friends, with the phone's contacts; and that page's face-to-face room, full of people.
void showSampleAddFriends();
void showSampleFaceRoom();

} // namespace mj
