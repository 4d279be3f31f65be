// The rows of the world chat and the red-packet popups.
#pragma once

namespace mj {

class WindowConfigMap;

void registerWorldChatWindows(WindowConfigMap& windows);

} // namespace mj
