// The bridge to the device and the description of the device that the web API is told, which both the load state
// and the error page need.
#pragma once

#include "main/launch.h"

namespace mj {

class Globals;

/// Creates what does not exist yet: the native bridge, then `PhpManager` from the device's start record.
void createDeviceServices(Globals& services, const Launch& launch);

} // namespace mj
