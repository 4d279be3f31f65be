// The screen in layout units, for placing things: `{display::cx(), display::bottom() - 80}`. Fixed for the run.
#pragma once

#include "engine/drawing/stage.h"

namespace mj::display {

inline constexpr float CONFIG_SCREEN_WIDTH = 1280;
inline constexpr float CONFIG_SCREEN_HEIGHT = 720;

/// At least the design size, and larger in one direction on a screen of another shape.
inline float width() {
    return Stage::getInstance().size().width;
}
inline float height() {
    return Stage::getInstance().size().height;
}
inline float right() {
    return width();
}
inline float bottom() {
    return height();
}
inline float cx() {
    return width() / 2;
}
inline float cy() {
    return height() / 2;
}
inline float y_scale() {
    return height() / CONFIG_SCREEN_HEIGHT;
}

PixelSize sizeInPixels();
/// Such as "1920x1080".
std::string resolution();

} // namespace mj::display
