// The rows of the hand's result popups in the window table.
#pragma once

namespace mj {

class WindowConfigMap;

void registerResultWindows(WindowConfigMap& windows);

} // namespace mj
