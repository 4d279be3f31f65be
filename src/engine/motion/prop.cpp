/*
 * Applies props to the Look of a frame, and lets a handle steer the values behind a prop. One Look
 * passes through the props in slot order: they add offsets, multiply tints and transforms, and
 * narrow the clip, while an image index replaces the one before. Animated props read their
 * channels anew at each apply(), so nothing has to push values into them.
 */
#include "engine/motion/prop.h"

#include "engine/motion/animatable.h"

#include <algorithm>

namespace mj {
namespace {

void rotate(Look& look, float degrees, const Pivot& pivot) {
    // The new matrix goes on the left, so it acts after those of lower slots.
    look.transform = Matrix::rotation(degrees, pivot.in(look.size)) * look.transform;
}

void scale(Look& look, Vec2 factors, const Pivot& pivot) {
    look.transform = Matrix::scaling(factors.x, factors.y, pivot.in(look.size)) * look.transform;
}

/// Back and elastic curves overshoot, which a colour cannot.
float factor(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

} // namespace

Vec2 Pivot::in(Size size) const {
    if (mode == kCenterDrawing) return {size.width / 2, size.height / 2};
    return mode == kCenterXY ? point : Vec2{};
}

void PropBase::teardown() {
    // There is no holder when adopt() refused the prop, or when the drawing's destructor has
    // cleared it.
    if (m_holder) m_holder->propsChanged();
}

float PropBase::read(std::size_t channel, float fallback) const {
    const AnimBase* value = m_channels[channel].get();
    // Callers pass the neutral value as fallback, such as 0 for an offset and 1 for a factor.
    return value ? static_cast<float>(value->getCurValue()) : fallback;
}

void PropTranslate::apply(Look& look) const {
    look.offset += {read(0, 0), read(1, 0)};
}

void PropRotate::apply(Look& look) const {
    rotate(look, read(0, 0), m_pivot);
}

void PropScale::apply(Look& look) const {
    scale(look, {read(0, 1), read(1, 1)}, m_pivot);
}

void PropColor::apply(Look& look) const {
    look.tint = look.tint * Tint{factor(read(0, 1)), factor(read(1, 1)), factor(read(2, 1))};
}

void PropTransparency::apply(Look& look) const {
    look.tint.a *= factor(read(0, 1));
}

void PropClip::apply(Look& look) const {
    const Rect rect{read(0, 0), read(1, 0), read(2, look.size.width), read(3, look.size.height)};
    // A further clip can only narrow the area that lower slots have left.
    look.clip = look.clip ? look.clip->intersection(rect) : rect;
}

void PropImageIndex::apply(Look& look) const {
    look.imageIndex = static_cast<int>(read(0, 0));
}

void PropRotateSolid::apply(Look& look) const {
    rotate(look, m_degrees, m_pivot);
}

void PropScaleSolid::apply(Look& look) const {
    scale(look, m_scale, m_pivot);
}

PropHandle PropHandle::setEvent(TimerCallback callback) const {
    // Only the first value carries the event, or a prop with several channels would call back once
    // for each. A prop without values drops the callback.
    if (const auto all = values(); !all.empty()) all.front()->setEvent(std::move(callback));
    return *this;
}

PropHandle PropHandle::removeAtEnd(TimerCallback callback) const {
    return setEvent([prop = *this, callback = std::move(callback)](int count) {
        // The prop goes first, so the callback finds the slot free and can fill it again.
        prop.destroy();
        callback(count);
    });
}

void PropHandle::pause() const {
    for (AnimBase* value : values()) value->pause();
}

void PropHandle::resume() const {
    for (AnimBase* value : values()) value->resume();
}

std::vector<AnimBase*> PropHandle::values() const {
    std::vector<AnimBase*> found;
    if (const PropBase* prop = get()) {
        for (const Channel& channel : prop->channels())
            if (channel) found.push_back(channel.get());
    }
    return found;
}

} // namespace mj
