// Arranges the pictures of a group on pages.
#pragma once

#include "tools/assets/painter.h"

namespace mj::assets {

/// Large enough for all the tiles: bodies and faces are drawn by turns, so a second page would end all batching.
inline constexpr int kPageWidth = 2048;
inline constexpr int kPageHeight = 4096;

/// Fills in the pictures' positions. Equal pictures share a place; a large one gets a page to itself, so that it costs
/// memory only while it is shown.
std::vector<Page> pack(std::vector<Placement> pictures);

} // namespace mj::assets
