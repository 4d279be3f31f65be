// The rows of the player's page and of the avatar choice that it opens.
#pragma once

namespace mj {

class WindowConfigMap;

void registerUserWindows(WindowConfigMap& windows);

} // namespace mj
