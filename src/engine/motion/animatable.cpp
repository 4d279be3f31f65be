/*
 * Keeps a drawing's props in a list sorted by slot and runs a Look through them. The animated
 * adders first create their values with the drawing as owner; adopt() then makes the prop their
 * owner and either enters it in the list or destroys it. addProp() checks the slot before it
 * creates anything. A prop that ends leaves an empty handle behind, which counts as a free slot
 * until occupy() sweeps it out.
 */
#include "engine/motion/animatable.h"

#include <algorithm>

namespace mj {

Animatable::~Animatable() {
    // What is left of this by now is not told of props that end after it.
    for (const Slot& slot : m_props)
        if (PropBase* prop = slot.prop.get()) prop->m_holder = nullptr;
}

PropHandle Animatable::addPropTranslate(int slot, Vec2 from, Vec2 to, const Timing& timing) {
    return addAnimProp<PropTranslate>(slot, line(from.x, to.x, timing), line(from.y, to.y, timing));
}

PropHandle Animatable::addPropTranslatePath(int slot, Curve x, Curve y, const Timing& timing) {
    const auto follow = [&](Curve& curve) {
        // An axis without a curve gets an empty channel, which PropTranslate reads as an offset of
        // 0.
        return curve ? Channel(create<AnimBase>(*this, std::move(curve), timing)) : Channel();
    };
    return addAnimProp<PropTranslate>(slot, follow(x), follow(y));
}

PropHandle Animatable::addPropTranslateJump(int slot, Vec2 from, Vec2 to, int times, Vec2 height,
                                            const Timing& timing) {
    return addPropTranslatePath(slot, jumpCurve(from.x, to.x, times, height.x),
                                jumpCurve(from.y, to.y, times, height.y), timing);
}

PropHandle Animatable::addPropTranslateCurve(int slot, Vec2 from, Vec2 to, Vec2 control, const Timing& timing) {
    return addPropTranslatePath(slot, bezierCurve(from.x, to.x, control.x), bezierCurve(from.y, to.y, control.y),
                                timing);
}

PropHandle Animatable::addPropTranslateEllipse(int slot, Vec2 center, Vec2 axes, float angle, const Timing& timing) {
    // The end angle is not wrapped: 90 runs to 450, which makes the full round, where 90 to 90
    // would stand still.
    const float endAngle = angle + 360;
    return addPropTranslatePath(slot, ellipseXCurve(center.x, axes.x, angle, endAngle),
                                ellipseYCurve(center.y, axes.y, angle, endAngle), timing);
}

PropHandle Animatable::addPropRotate(int slot, float fromDegrees, float toDegrees, const Timing& timing, Pivot pivot) {
    return addAnimProp<PropRotate>(slot, line(fromDegrees, toDegrees, timing), pivot);
}

PropHandle Animatable::addPropScale(int slot, Vec2 from, Vec2 to, const Timing& timing, Pivot pivot) {
    return addAnimProp<PropScale>(slot, line(from.x, to.x, timing), line(from.y, to.y, timing), pivot);
}

PropHandle Animatable::addPropScale(int slot, float from, float to, const Timing& timing, Pivot pivot) {
    // One timer serves both channels, so the two axes cannot drift apart.
    const Channel both = line(from, to, timing);
    return addAnimProp<PropScale>(slot, both, both, pivot);
}

PropHandle Animatable::addPropTransparency(int slot, float from, float to, const Timing& timing) {
    return addAnimProp<PropTransparency>(slot, line(from, to, timing));
}

PropHandle Animatable::addPropColor(int slot, Tint from, Tint to, const Timing& timing) {
    return addAnimProp<PropColor>(slot, line(from.r, to.r, timing), line(from.g, to.g, timing),
                                  line(from.b, to.b, timing));
}

PropHandle Animatable::addPropClip(int slot, Rect from, Rect to, const Timing& timing) {
    return addAnimProp<PropClip>(slot, line(from.x, to.x, timing), line(from.y, to.y, timing),
                                 line(from.width, to.width, timing), line(from.height, to.height, timing));
}

PropHandle Animatable::addPropImageIndex(int slot, int from, int to, const Timing& timing) {
    // AnimInt matters when the frames run down: 4 to 0 at progress 0.4 gives 3, where the 2.4 of a
    // plain line would be cut to 2.
    return addAnimProp<PropImageIndex>(slot, create<AnimInt>(*this, from, to, timing));
}

Handle<PropTranslateSolid> Animatable::addPropTranslateSolid(int slot, float x, float y) {
    return addProp<PropTranslateSolid>(slot, x, y);
}

Handle<PropRotateSolid> Animatable::addPropRotateSolid(int slot, float degrees, Pivot pivot) {
    return addProp<PropRotateSolid>(slot, degrees, pivot);
}

Handle<PropScaleSolid> Animatable::addPropScaleSolid(int slot, float x, float y, Pivot pivot) {
    return addProp<PropScaleSolid>(slot, x, y, pivot);
}

PropHandle Animatable::getProp(int slot) const {
    // Both callers of occupy() make sure that the slot is free, and it sweeps out empty entries,
    // so a number is in the list once at most.
    const auto found = std::ranges::find(m_props, slot, &Slot::number);
    return found == m_props.end() ? nullptr : found->prop.get();
}

bool Animatable::removeProp(int slot) {
    // Asked before destroy(), which frees the slot.
    const bool taken = hasProp(slot);
    getProp(slot).destroy();
    return taken;
}

void Animatable::stopAllActions() {
    // The list is emptied first, because each destroy() can lead to propsChanged(), and an
    // override that adds or looks up props must not disturb this loop.
    for (const Slot& slot : std::exchange(m_props, {})) slot.prop.destroy();
    stopAllTimers();
}

bool Animatable::hasLiveProps() const {
    return std::ranges::any_of(m_props, [](const Slot& slot) { return static_cast<bool>(slot.prop); });
}

bool Animatable::hasRunningProps() const {
    return std::ranges::any_of(m_props, [](const Slot& slot) {
        // A solid prop has only empty channels, so it counts as live but not as running.
        return slot.prop && std::ranges::any_of(slot.prop->channels(),
                                                [](const Channel& channel) { return channel && !channel->finished(); });
    });
}

void Animatable::applyProps(Look& look) const {
    // The order of the list matters here, since a prop works on the transform and clip that lower
    // slots have left.
    for (const Slot& slot : m_props)
        if (const PropBase* prop = slot.prop.get()) prop->apply(look);
}

void Animatable::occupy(int slot, PropBase& prop) {
    // Without this sweep the list would grow with every prop that came and went.
    std::erase_if(m_props, [](const Slot& each) { return !each.prop; });
    m_props.insert(std::ranges::lower_bound(m_props, slot, {}, &Slot::number), {slot, prop});
    // From here on the prop's teardown() reports to this drawing. A prop that adopt() refuses has
    // no holder and goes without a propsChanged().
    prop.m_holder = this;
    propsChanged();
}

PropHandle Animatable::adopt(int slot, PropBase& prop) {
    // Done before the slot is checked, so that a refused prop takes its values with it instead of
    // leaving them running on the drawing.
    for (const Channel& channel : prop.channels())
        if (channel) channel->setOwner(prop);
    if (hasProp(slot))
        prop.destroy();
    else
        occupy(slot, prop);
    return prop;
}

// The drawing owns the value only until adopt() passes it on to the prop.
Channel Animatable::line(float from, float to, const Timing& timing) {
    return create<AnimDouble>(*this, from, to, timing);
}

} // namespace mj
