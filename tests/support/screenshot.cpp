#include "support/screenshot.h"

#include "engine/drawing/stage.h"
#include "platform/offscreen.h"
#include "platform/renderer.h"

#include <cmath>

namespace mj {

Bitmap screenshot() {
    const Stage& stage = Stage::getInstance();
    const Size pixels = stage.size() * stage.layoutScale();
    Renderer renderer(stage.size(),
                      {static_cast<int>(std::round(pixels.width)), static_cast<int>(std::round(pixels.height))});
    stage.draw(renderer);
    return renderOffscreen(renderer.list());
}

} // namespace mj
