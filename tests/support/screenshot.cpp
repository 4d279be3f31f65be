/*
 * Renders the stage to a bitmap and rates two colours by the WCAG contrast formula.
 */
#include "support/screenshot.h"

#include "engine/drawing/stage.h"
#include "platform/offscreen.h"
#include "platform/renderer.h"

#include <algorithm>
#include <cmath>

namespace mj {

Bitmap screenshot() {
    const Stage& stage = Stage::getInstance();
    // The layout scale turns stage units into pixels: 1280x720 at 1.5 gives 1920x1080.
    const Size pixels = stage.size() * stage.layoutScale();
    Renderer renderer(stage.size(),
                      {static_cast<int>(std::round(pixels.width)), static_cast<int>(std::round(pixels.height))});
    stage.draw(renderer);
    return renderOffscreen(renderer.list());
}

double contrast(Color a, Color b) {
    const auto luminance = [](Color c) {
        const auto linear = [](std::uint8_t v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour is divided by the darker, so the order of the arguments does not matter.
    // White and black give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace mj
