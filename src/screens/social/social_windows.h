// The rows of the social popups.
#pragma once

namespace mj {

class WindowConfigMap;

void registerSocialWindows(WindowConfigMap& windows);
/// In the gallery, once the friends screen's sample shows: its page of requests.
void showSampleFriendRequests();

} // namespace mj
