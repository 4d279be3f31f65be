// The popups of the new-player guide, for the window table.
#pragma once

namespace mj {

class WindowConfigMap;

void registerGuideWindows(WindowConfigMap& windows);

} // namespace mj
