// The models that the popups read before anything is signed in or loaded: the deployment, the settings, the rule
// sets on offer and their help texts, the server's switches, the names of the patterns and the red packets' settings.
#pragma once

#include "base/global.h"

namespace mj {

void createPopupModels(Globals& services);

} // namespace mj
