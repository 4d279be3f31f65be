// Reads the fields of one node of a layout. assets/layouts/README.md describes them.
#pragma once

#include "base/json.h"
#include "engine/effects/shader_manager.h"
#include "ui/widgets/text.h"

namespace mj::layoutNode {

/// From a name such as "topLeft" or from its number. Throws `std::logic_error` on any other value.
Align align(const Json& value, Align fallback);
/// Nothing unless the node is a nine-grid.
std::optional<Insets> grid(const Json& node);
/// Nothing unless all four margins are given.
std::optional<Insets> fillRegion(const Json& node);
TextParams text(const Json& node);
/// From the `effect` record of a node.
ShaderParams shaderParams(const Json& effect);

} // namespace mj::layoutNode
