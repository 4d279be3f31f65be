// The stage's pixels, for tests that look at them. `screenshot().savePng(path)` keeps a picture.
#pragma once

#include "platform/bitmap.h"

namespace mj {

/// Needs no display.
Bitmap screenshot();

/// How far apart two colours stand in lightness, from 1 (the same) to 21 (black on white). Running text wants 4.5.
double contrast(Color a, Color b);

} // namespace mj
