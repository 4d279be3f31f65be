// The row of the friends screen.
#pragma once

namespace mj {

class WindowConfigMap;

void registerFriendWindows(WindowConfigMap& windows);
/// In the gallery, once the friends screen's sample shows: its page of requests.
void showSampleFriendRequests();

} // namespace mj
