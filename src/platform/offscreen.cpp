#include "platform/offscreen.h"

#include "platform/gl/gl_context.h"
#include "platform/gl/gpu.h"

#include <SDL.h>

namespace mj {
namespace {

std::unique_ptr<GlContext> openOffscreenContext() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<GlContext>("", PixelSize{1, 1}, SDL_WINDOW_HIDDEN);
}

const GlContext& offscreenContext() {
    // Never closed: the driver's own exit handlers may run before a static destructor would.
    static const GlContext& context = *openOffscreenContext().release();
    return context;
}

void makeOffscreenCurrent() {
    offscreenContext().makeCurrent();
}

/// Left to the driver at exit, as the context is.
std::unique_ptr<Gpu>& heldGpu() {
    static std::unique_ptr<Gpu>& gpu = *std::make_unique<std::unique_ptr<Gpu>>().release();
    return gpu;
}

} // namespace

Gpu& offscreenGpu() {
    makeOffscreenCurrent();
    if (!heldGpu()) heldGpu() = std::make_unique<Gpu>();
    return *heldGpu();
}

void renewOffscreenGpu() {
    if (!heldGpu()) return;
    makeOffscreenCurrent();
    heldGpu().reset();
}

std::unique_ptr<SharedGlContext> shareOffscreenContext() {
    return offscreenContext().share();
}

Bitmap renderOffscreen(const DrawList& list) {
    Gpu& gpu = offscreenGpu();
    gpu.drawOffscreen(list);
    return gpu.readOffscreen();
}

} // namespace mj
