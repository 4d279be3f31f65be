// The rows of the shop and of the popups that it opens.
#pragma once

namespace mj {

class WindowConfigMap;

void registerStoreWindows(WindowConfigMap& windows);

} // namespace mj
