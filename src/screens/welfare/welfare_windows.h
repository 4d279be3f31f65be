// The rows of the welfare centre's popups in the window table.
#pragma once

namespace mj {

class WindowConfigMap;

void registerWelfareWindows(WindowConfigMap& windows);

} // namespace mj
