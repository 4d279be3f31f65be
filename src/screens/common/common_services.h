// Brings to life what every screen shares.
#pragma once

#include "base/global.h"

namespace mj {

/// After the services of src/ui.
void createCommonServices(Globals& globals);

} // namespace mj
