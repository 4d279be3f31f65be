// The rows of the test tools and of the viewer of every seat's hand.
#pragma once

namespace mj {

class WindowConfigMap;

void registerDevtoolsWindows(WindowConfigMap& windows);

} // namespace mj
