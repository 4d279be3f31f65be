// Creates what widgets and layouts need.
#pragma once

#include "base/files.h"
#include "base/global.h"

namespace mj {

/// After the engine's services. The window table has the rows of src/ui; the registries add the others.
void createUiServices(Globals& globals, const std::string& layoutFolder = assetDirectory() + "/layouts");

} // namespace mj
