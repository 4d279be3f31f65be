// The rows of the rank page and of the player card.
#pragma once

namespace mj {

class WindowConfigMap;

void registerRankWindows(WindowConfigMap& windows);

} // namespace mj
