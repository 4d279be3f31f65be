// The hanging lantern at the top right of a full-screen page.
#pragma once

#include "engine/drawing/drawing_base.h"

namespace mj {

/// Swings the page's lantern, `img_decorate_r2`, to and fro beneath `img_decorate_r` for as long as the page shows.
void swingPageLantern(DrawingBase& page);

} // namespace mj
