// The stage's pixels, for tests that look at them. `screenshot().savePng(path)` keeps a picture.
#pragma once

#include "platform/bitmap.h"

namespace mj {

/// Needs no display.
Bitmap screenshot();

} // namespace mj
