// The rows of the popups that live in this folder.
#pragma once

#include "ui/windows/window_config.h"

namespace mj {

void registerUiWindows(WindowConfigMap& windows);

} // namespace mj
