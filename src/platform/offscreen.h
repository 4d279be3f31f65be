// Drawing without a display, for screenshots and measurements.
#pragma once

#include "platform/bitmap.h"

namespace mj {

class Gpu;
struct DrawList;

/// The process's GPU on SDL's offscreen driver, opened at first use. Not for a process that has a `Window`.
Gpu& offscreenGpu();
/// Lets go of the offscreen GPU and all that it holds, so that the next use begins with a new one: what it keeps
/// from frame to frame, its texture sheets among it, then depends on nothing drawn before.
void renewOffscreenGpu();

/// The list's pixels over black, as a window would show them.
Bitmap renderOffscreen(const DrawList& list);

} // namespace mj
