/*
 * Turns the stage's size in layout units into whole pixels: 1280 by 720 at a layout scale of 1.5
 * gives 1920 by 1080.
 */
#include "engine/screen_metrics.h"

#include <cmath>

namespace mj::display {

PixelSize sizeInPixels() {
    const Size pixels = Stage::getInstance().size() * Stage::getInstance().layoutScale();
    return {static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height))};
}

std::string resolution() {
    return std::to_string(sizeInPixels().width) + "x" + std::to_string(sizeInPixels().height);
}

} // namespace mj::display
