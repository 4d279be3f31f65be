/*
 * Drives one property of a drawing, either through sampled channels over time or by setting a
 * fixed value once. Both kinds wait out a start delay on a timer, then act on the drawing if it
 * still exists, and report their end through `reportEnd`. The drawing is held by a handle and
 * belongs to someone else, so it is looked up again after the delay. Stopping cancels the wait
 * without reporting an end.
 */
#include "anim/keyframe/atom_anim.h"

#include "engine/drawing/drawing_image.h"
#include "ui/widgets/images.h"

#include <algorithm>

namespace mj {

// A null node leaves the handle empty, and a missing or negative delay becomes zero.
AtomAnim::AtomAnim(DrawingBase* node, std::optional<Millis> delay)
    : m_node(node ? Handle<DrawingBase>(*node) : Handle<DrawingBase>()),
      m_delay(std::max(delay.value_or(0ms), Millis{})) {}

void AtomAnim::pause() {
    if (m_startTimer) m_startTimer->pause();
}

void AtomAnim::resume() {
    if (m_startTimer) m_startTimer->resume();
}

void AtomAnim::startWaiting(TimerCallback callback) {
    // Arms the end report again, so each run can report once.
    m_isFinished = false;
    m_startTimer = after(m_delay, std::move(callback));
}

void AtomAnim::reportEnd() {
    if (m_isFinished) return;
    // Set before the callback, because `onFinish` may play this animation again. Setting it
    // afterwards could overwrite the state of the new run.
    m_isFinished = true;
    if (onFinish) onFinish(*this);
}

AtomAnimBase::AtomAnimBase(DrawingBase* node, int slot, std::optional<Millis> delay, TweenParams params, bool mayShow)
    : AtomAnim(node, delay), m_slot(slot), m_params(std::move(params)), m_mayShow(mayShow) {
    // Hidden from the moment it is made, so the drawing does not show before its delay is over.
    if (node) node->setVisible(false);
}

void AtomAnimBase::play() {
    cancelWaiting();
    // After a finished one-shot run `m_isPlaying` is already false, so that run's prop is not
    // destroyed here.
    if (m_isPlaying) stop();
    startWaiting([this] { begin(); });
}

void AtomAnimBase::begin() {
    DrawingBase* drawing = node();
    if (drawing && m_mayShow) drawing->setVisible(true);
    m_prop = drawing ? attach(*drawing) : PropHandle();
    if (!m_prop) {
        // Nothing to drive, or no drawing to drive it on: the run is over at once, so that whoever waits goes on.
        reportEnd();
        return;
    }
    m_isPlaying = true;
    // A one-shot tween is over at this event. A repeating one goes on playing, and its later
    // events report nothing, as the end was already reported.
    m_prop.setEvent([this] {
        if (m_params.type == kAnimNormal) m_isPlaying = false;
        reportEnd();
    });
    if (onStart) onStart(*this);
}

PropHandle AtomAnimBase::attach(DrawingBase& drawing) {
    const auto& channels = m_params.channels;
    // Without any samples there is nothing to animate; the empty handle makes `begin` end the run
    // at once.
    if (std::ranges::all_of(channels, [](const auto& samples) { return samples.empty(); })) return {};
    const Timing timing{.duration = m_params.duration, .type = m_params.type};
    if (m_params.prop == TweenProp::ImageIndex) {
        // Puts the first picture up right away. The first sample of channel 0 is then the index to
        // run to, cut to a whole number: 7.9 runs to 7.
        if (auto* image = dynamic_cast<DrawingImage*>(&drawing)) image->setImageIndex(0);
        return drawing.addPropImageIndex(m_slot, 0, static_cast<int>(channels[0].front()), timing);
    }
    const auto channel = [&](std::size_t i) {
        // A channel without samples gets a default `Channel`, so one axis can be animated without
        // the other.
        return channels[i].empty() ? Channel() : Channel(create<AnimIndex>(drawing, channels[i], timing));
    };
    switch (m_params.prop) {
    case TweenProp::Transparency: return drawing.addAnimProp<PropTransparency>(m_slot, channel(0));
    case TweenProp::Color: return drawing.addAnimProp<PropColor>(m_slot, channel(0), channel(1), channel(2));
    case TweenProp::Translate: return drawing.addAnimProp<PropTranslate>(m_slot, channel(0), channel(1));
    case TweenProp::Rotate: return drawing.addAnimProp<PropRotate>(m_slot, channel(0), m_params.pivot);
    case TweenProp::Scale: return drawing.addAnimProp<PropScale>(m_slot, channel(0), channel(1), m_params.pivot);
    case TweenProp::ImageIndex: break;
    }
    return {};
}

void AtomAnimBase::stop() {
    m_prop.destroy();
    cancelWaiting();
    m_isPlaying = false;
}

void AtomAnimBase::pause() {
    // What is pending may be the start delay or the running prop, so both are paused.
    AtomAnim::pause();
    m_prop.pause();
}

void AtomAnimBase::resume() {
    AtomAnim::resume();
    m_prop.resume();
}

AtomAnimSolid::AtomAnimSolid(DrawingBase* node, std::optional<Millis> delay, SolidParams params,
                             std::optional<int> slot)
    : AtomAnim(node, delay), m_params(params), m_slot(slot) {
    if (node) node->setVisible(false);
}

void AtomAnimSolid::play() {
    stop();
    // True during the delay already, whereas a sampled animation counts as playing only once its
    // prop is attached.
    m_isPlaying = true;
    startWaiting([this] {
        // Clears the playing state first, so `onFinish` sees the animation as ended.
        stop();
        if (DrawingBase* drawing = node()) apply(*drawing);
        reportEnd();
    });
}

void AtomAnimSolid::stop() {
    cancelWaiting();
    m_isPlaying = false;
}

void AtomAnimSolid::teardown() {
    stop();
    // `stop` leaves a fixed prop on the drawing so that its effect lasts; it is taken off here,
    // when a slot was given.
    if (DrawingBase* drawing = node(); drawing && m_slot) drawing->removeProp(*m_slot);
}

void AtomAnimSolid::apply(DrawingBase& drawing) {
    const auto& values = m_params.values;
    // A missing value falls back to what the caller passes: the drawing's current value for alpha
    // and position, and the neutral one for the others, which is 1 for scale and 0 for rotation
    // and translation.
    const auto value = [&](std::size_t i, float fallback) {
        return values[i] ? static_cast<float>(*values[i]) : fallback;
    };
    const auto channel = [&](std::size_t i, std::uint8_t fallback) {
        // Clamped before the cast, since converting an out-of-range double to a byte is undefined:
        // 300 becomes 255 and -5 becomes 0.
        return values[i] ? static_cast<std::uint8_t>(std::clamp(*values[i], 0.0, 255.0)) : fallback;
    };
    switch (m_params.kind) {
    case SolidKind::Alpha: drawing.setTransparency(value(0, drawing.getTransparency())); break;
    case SolidKind::Color: {
        const Color own = drawing.getColor();
        drawing.setColor({channel(0, own.r), channel(1, own.g), channel(2, own.b)});
        break;
    }
    case SolidKind::Frame:
        if (auto* image = dynamic_cast<DrawingImage*>(&drawing)) {
            int index = static_cast<int>(value(0, 0));
            // An index past the last picture holds the last.
            if (const auto* images = dynamic_cast<Images*>(image)) index = std::min(index, images->imageCount() - 1);
            // The lower bound comes last because an empty picture list makes the line above yield
            // -1. With four pictures, index 9 becomes 3.
            image->setImageIndex(std::max(index, 0));
        }
        break;
    case SolidKind::Pos: drawing.setPos(value(0, drawing.getPos().x), value(1, drawing.getPos().y)); break;
    case SolidKind::Rotate: drawing.addPropRotateSolid(m_slot.value_or(0), value(0, 0), m_params.pivot); break;
    case SolidKind::Scale:
        drawing.addPropScaleSolid(m_slot.value_or(0), value(0, 1), value(1, 1), m_params.pivot);
        break;
    case SolidKind::Translate: drawing.addPropTranslateSolid(m_slot.value_or(0), value(0, 0), value(1, 0)); break;
    }
}

} // namespace mj
