/*
 * Each tween puts an animated prop into the slot that the caller names and hands it to
 * `finishWith`, which fixes the end state when the prop ends. Moves, fades and tints are then
 * written to the drawing itself, whereas scales and rotations stay as a solid prop in the same
 * slot. The end callbacks hold the drawing by reference, so it must still exist when they run.
 */
#include "engine/motion/transition.h"

#include "engine/drawing/drawing_base.h"

#include <algorithm>
#include <cmath>

namespace mj::transition {
namespace {

/// Leads the drawing's own colour or opacity to a target. An ordinary prop would be multiplied by them, and could
/// never fade in a drawing that is transparent.
class PropTintTowards : public PropBase {
public:
    PropTintTowards(Channel share, std::optional<Color> color, std::optional<float> opacity)
        : PropBase({share}), m_color(color), m_opacity(opacity) {}

    void apply(Look& look) const override {
        // An ease may overshoot, hence the clamp: a share of 1.1 from 0 to 1 would give 1.1.
        const auto towards = [share = read(0, 1)](float from, float to) {
            return std::clamp(std::lerp(from, to, share), 0.0F, 1.0F);
        };
        Tint& own = look.ownTint;
        const Tint target = m_color ? Tint::of(*m_color) : own;
        // A part without a target is led to its own value and so stays as it is. Alpha follows the
        // opacity alone: from 1 to 0 at a share of 0.25 it is 0.75.
        own = {towards(own.r, target.r), towards(own.g, target.g), towards(own.b, target.b),
               towards(own.a, m_opacity.value_or(own.a))};
    }

private:
    std::optional<Color> m_color;
    std::optional<float> m_opacity;
};

PropHandle tintTowards(DrawingBase& target, std::optional<Color> color, std::optional<float> opacity,
                       const Tween& tween) {
    return target.addAnimProp<PropTintTowards>(tween.slot, create<AnimDouble>(target, 0, 1, tween.timing), color,
                                               opacity);
}

PropHandle finishWith(const PropHandle& prop, const Tween& tween, std::function<void()> fixEndState) {
    return prop.removeAtEnd([fixEndState = std::move(fixEndState), onComplete = tween.onComplete] {
        // The end state comes first, so that `onComplete` finds the drawing settled and can start
        // the next tween from there.
        fixEndState();
        if (onComplete) onComplete();
    });
}

} // namespace

PropHandle moveTo(DrawingBase& target, Vec2 position, const Tween& tween) {
    // Positions count inwards from a right or bottom edge, whereas props always move right and down.
    const Vec2 distance = target.alignedPos(position) - target.getUnalignPos();
    // The prop covers the distance, but the end state is the position as the caller gave it,
    // before alignment. It overwrites a position set while the tween ran.
    return finishWith(target.addPropTranslate(tween.slot, {}, distance, tween.timing), tween,
                      [&target, position] { target.setPos(position); });
}

PropHandle moveBy(DrawingBase& target, Vec2 distance, const Tween& tween) {
    // The destination is worked out once, at the call, from the position at that moment.
    return moveTo(target, target.getPos() + distance, tween);
}

PropHandle scaleTo(DrawingBase& target, Vec2 scale, const Tween& tween, Vec2 startScale) {
    // The tween is copied into the callback, since the caller's may be gone by then. As the solid
    // prop keeps the slot taken, a later tween needs another slot or this one cleared.
    return finishWith(target.addPropScale(tween.slot, startScale, scale, tween.timing, tween.pivot), tween,
                      [&target, scale, tween] { target.addPropScaleSolid(tween.slot, scale.x, scale.y, tween.pivot); });
}

PropHandle scaleBy(DrawingBase& target, Vec2 factors, const Tween& tween) {
    const Vec2 scale = target.getScale();
    return scaleTo(target, {scale.x * factors.x, scale.y * factors.y}, tween);
}

PropHandle fadeTo(DrawingBase& target, float opacity, const Tween& tween) {
    return finishWith(tintTowards(target, {}, opacity, tween), tween,
                      [&target, opacity] { target.setTransparency(opacity); });
}

PropHandle fadeIn(DrawingBase& target, const Tween& tween) {
    // Starts from the drawing's present opacity, not from 0, so an opaque drawing shows no change.
    return fadeTo(target, 1, tween);
}

PropHandle fadeOut(DrawingBase& target, const Tween& tween) {
    return fadeTo(target, 0, tween);
}

PropHandle tintTo(DrawingBase& target, Color color, const Tween& tween) {
    return finishWith(tintTowards(target, color, {}, tween), tween, [&target, color] { target.setColor(color); });
}

PropHandle rotateTo(DrawingBase& target, float degrees, const Tween& tween) {
    return finishWith(target.addPropRotate(tween.slot, 0, degrees, tween.timing, tween.pivot), tween,
                      [&target, degrees, tween] { target.addPropRotateSolid(tween.slot, degrees, tween.pivot); });
}

} // namespace mj::transition
