// The numbered prop slots of a drawing, and the adders that fill them:
//
//     panel.addPropTranslate(kSlide, {0, 200}, {0, 0}, {300ms, Ease::BackOut}).setEvent([this] { onShown(); });
//     glow.addPropScale(kPulse, 1, 1.2, {.duration = 600ms, .type = kAnimLoop}, kCenterDrawing);
#pragma once

#include "engine/motion/prop.h"

#include <vector>

namespace mj {

/// A slot holds one prop: an adder that finds it taken does nothing and gives an empty handle. A prop shows its start
/// during its delay and its end afterwards, until it is removed. Lower slots act first.
class Animatable : public TimerOwner {
public:
    ~Animatable() override;

    /// Offsets from the drawing's position.
    PropHandle addPropTranslate(int slot, Vec2 from, Vec2 to, const Timing& timing);
    /// Each axis follows its own curve, or stays when it has none.
    PropHandle addPropTranslatePath(int slot, Curve x, Curve y, const Timing& timing);
    /// Makes `times` hops on the way; `{0, -50}` hops 50 upwards.
    PropHandle addPropTranslateJump(int slot, Vec2 from, Vec2 to, int times, Vec2 height, const Timing& timing);
    PropHandle addPropTranslateCurve(int slot, Vec2 from, Vec2 to, Vec2 control, const Timing& timing);
    /// One full round, clockwise from `angle`.
    PropHandle addPropTranslateEllipse(int slot, Vec2 center, Vec2 axes, float angle, const Timing& timing);
    PropHandle addPropRotate(int slot, float fromDegrees, float toDegrees, const Timing& timing, Pivot pivot = {});
    PropHandle addPropScale(int slot, Vec2 from, Vec2 to, const Timing& timing, Pivot pivot = {});
    PropHandle addPropScale(int slot, float from, float to, const Timing& timing, Pivot pivot = {});
    /// 1 is opaque.
    PropHandle addPropTransparency(int slot, float from, float to, const Timing& timing);
    /// The tints' `a` is not used.
    PropHandle addPropColor(int slot, Tint from, Tint to, const Timing& timing);
    PropHandle addPropClip(int slot, Rect from, Rect to, const Timing& timing);
    /// To give each of n frames the same time, run from 0 to n.
    PropHandle addPropImageIndex(int slot, int from, int to, const Timing& timing);

    Handle<PropTranslateSolid> addPropTranslateSolid(int slot, float x, float y);
    Handle<PropRotateSolid> addPropRotateSolid(int slot, float degrees, Pivot pivot = {});
    Handle<PropScaleSolid> addPropScaleSolid(int slot, float x, float y, Pivot pivot = {});

    /// Any prop, on values that stay the caller's: `addProp<PropTranslate>(slot, animX, animY)`.
    template <std::derived_from<PropBase> T, class... Args>
    Handle<T> addProp(int slot, Args&&... args) {
        if (hasProp(slot)) return {};
        T& prop = create<T>(*this, std::forward<Args>(args)...);
        occupy(slot, prop);
        return prop;
    }

    /// Like `addProp`, but the values among `args` end with the prop, at once if the slot is taken.
    template <std::derived_from<PropBase> T, class... Args>
    PropHandle addAnimProp(int slot, Args&&... args) {
        return adopt(slot, create<T>(*this, std::forward<Args>(args)...));
    }

    PropHandle getProp(int slot) const;
    bool hasProp(int slot) const { return static_cast<bool>(getProp(slot)); }
    /// False when the slot was free.
    bool removeProp(int slot);
    /// Removes every prop, and ends the timers of `after` and `every`.
    void stopAllActions();

    /// Whether a prop is on: its look may then change in any frame.
    bool hasLiveProps() const;
    /// Whether a prop is still under way, or waits for its start: one that has reached its end and holds it is not.
    bool hasRunningProps() const;

protected:
    void applyProps(Look& look) const;
    /// Called when a prop comes or goes.
    virtual void propsChanged() {}

private:
    friend class PropBase;

    struct Slot {
        int number;
        Handle<PropBase> prop;
    };

    void occupy(int slot, PropBase& prop);
    PropHandle adopt(int slot, PropBase& prop);
    Channel line(float from, float to, const Timing& timing);

    std::vector<Slot> m_props; // by number; a slot whose handle has gone empty is free
};

} // namespace mj
