// The rows of the help page's popups.
#pragma once

namespace mj {

class WindowConfigMap;

void registerHelpWindows(WindowConfigMap& windows);

} // namespace mj
