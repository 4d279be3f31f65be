// The rows of the table's own popups.
#pragma once

namespace mj {

class WindowConfigMap;

void registerTableWindows(WindowConfigMap& windows);

} // namespace mj
