/*
 * Passes touches straight on unless a doubleClick callback is set. Then a first release is held
 * while the window runs: it is delivered when the window ends, or gives way to a double click at
 * the second release. Sliding closes the window, after which events pass directly.
 */
#include "engine/drawing/touch_handlers.h"

#include "engine/drawing/stage.h"

#include <cmath>

namespace mj {
namespace {

constexpr Millis kDoubleClickWindow = 500ms;
constexpr float kSlidePixels = 10;

bool isSlide(Vec2 distance) {
    // Measured in pixels along the longer axis: at scale 2, a distance of 4 gives 8 and is no
    // slide, while 6 gives 12 and is one.
    return std::max(std::abs(distance.x), std::abs(distance.y)) * Stage::getInstance().layoutScale() > kSlidePixels;
}

} // namespace

void TouchHandlers::onEventTouch(const Touch& event) {
    if (!doubleClick) return touch(event);
    if (event.action == kFingerDown) return onPress(event);
    if (!m_downPos) return;

    if (isSlide(event.pos - *m_downPos)) m_window.destroy();
    if (event.released()) m_downPos.reset();
    if (!m_window) return touch(event);
    if (!event.released()) return;

    if (!m_heldRelease) {
        m_heldRelease = event;
        return;
    }
    m_window.destroy();
    if (event.inside()) doubleClick(event);
}

void TouchHandlers::onPress(const Touch& event) {
    m_downPos = event.pos;
    // A second down finds the window running and does not extend it.
    if (!m_window) {
        m_heldRelease.reset();
        m_window = after(kDoubleClickWindow, [this] { onDoubleClickEnd(); });
    }
    touch(event);
}

void TouchHandlers::onDoubleClickEnd() {
    auto release = std::exchange(m_heldRelease, std::nullopt);
    if (!release) return;
    release->action = kFingerUp;
    touch(*release);
}

} // namespace mj
