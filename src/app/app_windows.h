// The questions that the hub itself asks: general message boxes under tags of their own.
#pragma once

namespace mj {

class WindowConfigMap;

void registerAppWindows(WindowConfigMap& windows);

} // namespace mj
