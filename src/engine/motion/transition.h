// Tweens: one call takes a drawing to a target state, fixes it there and calls back.
#pragma once

#include "engine/motion/prop.h"

#include <functional>

namespace mj {

class DrawingBase;

/// A tween whose slot is taken does nothing and never completes; one that repeats ends after its first period.
struct Tween {
    int slot;
    Timing timing{1000ms};
    std::function<void()> onComplete{};
    /// For scaling and turning.
    Pivot pivot = kCenterDrawing;
};

namespace transition {

PropHandle moveTo(DrawingBase& target, Vec2 position, const Tween& tween);
PropHandle moveBy(DrawingBase& target, Vec2 distance, const Tween& tween);
/// Leaves a fixed scale in the slot.
PropHandle scaleTo(DrawingBase& target, Vec2 scale, const Tween& tween, Vec2 startScale = {1, 1});
/// Scales to the drawing's `getScale` times `factors`.
PropHandle scaleBy(DrawingBase& target, Vec2 factors, const Tween& tween);
PropHandle fadeTo(DrawingBase& target, float opacity, const Tween& tween);
PropHandle fadeIn(DrawingBase& target, const Tween& tween);
PropHandle fadeOut(DrawingBase& target, const Tween& tween);
PropHandle tintTo(DrawingBase& target, Color color, const Tween& tween);
/// Turns from 0 and leaves a fixed rotation in the slot.
PropHandle rotateTo(DrawingBase& target, float degrees, const Tween& tween);

} // namespace transition
} // namespace mj
