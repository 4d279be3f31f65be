// Creates what widgets and layouts need.
#pragma once

#include "base/files.h"
#include "base/global.h"

namespace mj {

/// After the engine's services.
void createUiServices(Globals& globals, const std::string& layoutFolder = assetDirectory() + "/layouts");

} // namespace mj
