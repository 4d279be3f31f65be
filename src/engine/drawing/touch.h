// What a drawing is told about the finger.
#pragma once

#include "engine/callback.h"
#include "engine/motion/timer.h"
#include "platform/input.h"

namespace mj {

class DrawingBase;

enum class FocusAction : std::uint8_t { kFocusIn = 0, kFocusOut = 1 };
using enum FocusAction;

/// One step of a gesture: a down, any moves, then an up or a cancel.
struct Touch {
    FingerAction action = kFingerDown;
    /// On the screen, in layout units.
    Vec2 pos{};
    /// Where the gesture began, which is also who receives it.
    Handle<DrawingBase> first{};
    /// Who would receive a gesture that began here; empty over nothing.
    Handle<DrawingBase> current{};
    /// On the scheduler's clock.
    FineMillis time{};

    /// Whether the finger is still over the drawing it went down on.
    bool inside() const { return first == current; }
    bool released() const { return action == kFingerUp || action == kFingerCancel; }
};

/// `[](const Touch& touch) {...}`, or just `[] {}` to swallow touches.
using TouchCallback = Callback<const Touch&>;

} // namespace mj
