// Arranges the pictures of a group on pages.
#pragma once

#include "tools/assets/painter.h"

namespace mj::assets {

/// Every OpenGL ES 2 device that matters takes textures of this size.
inline constexpr int kPageSide = 2048;

/// Fills in the pictures' positions. Equal pictures share a place; a large one gets a page to itself, so that it costs
/// memory only while it is shown.
std::vector<Page> pack(std::vector<Placement> pictures);

} // namespace mj::assets
