// The widgets that a layout can name.
#pragma once

#include "ui/layers/scene_loader.h"

namespace mj {

/// By `typeName`.
std::map<std::string, SceneLoader::LoadFunc> widgetLoaders();

} // namespace mj
