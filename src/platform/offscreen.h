// Drawing without a display, for screenshots and measurements.
#pragma once

#include "platform/bitmap.h"

#include <memory>

namespace mj {

class Gpu;
class SharedGlContext;
struct DrawList;

/// The process's GPU on SDL's offscreen driver, opened at first use. Not for a process that has a `Window`.
Gpu& offscreenGpu();
/// Lets go of the offscreen GPU and all that it holds, so that the next use begins with a new one: what it keeps
/// from frame to frame, its texture sheets among it, then depends on nothing drawn before.
void renewOffscreenGpu();

/// A context that shares the offscreen GPU's textures, for work on another thread.
std::unique_ptr<SharedGlContext> shareOffscreenContext();

/// The list's pixels over black, as a window would show them.
Bitmap renderOffscreen(const DrawList& list);

} // namespace mj
