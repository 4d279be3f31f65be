/*
 * Holds one offset, 0 at the start of the content and negative towards its end, and passes its
 * changes to the callback through report. A drag adds the finger's steps to it; on release the
 * content glides, rebounds or stops at once. Glide and rebound are timers that slow down evenly
 * and finish exactly on a target computed beforehand, and a glide may hand over to a rebound. The
 * callback must be set before the first report.
 */
#include "ui/widgets/scroller.h"

#include "ui/ui_config.h"

#include <algorithm>
#include <cmath>

namespace mj {
namespace {

/// A release slower than this in its last step does not glide.
constexpr double kSmallestFlingStep = 8;
// In seconds; keeps the division by the gesture's duration in glideLength away from zero.
constexpr double kShortestGesture = 0.001;

bool beyond(double offset, std::pair<double, double> range) {
    // An offset exactly on a limit is still inside.
    return offset < range.first || offset > range.second;
}

double clipped(double offset, std::pair<double, double> range) {
    return std::clamp(offset, range.first, range.second);
}

const WidgetDefaults::Scrolling& tuning() {
    return UIConfig::defaults().scroller;
}

} // namespace

// The tuning is copied, so later changes of the class-wide values do not reach this scroller.
Scroller::Scroller(Direction direction, double frameLength, double viewLength, double unitLength)
    : m_direction(direction), m_frameLength(frameLength), m_viewLength(viewLength), m_unitLength(unitLength),
      m_flippingFrames(tuning().flippingFrames), m_flippingSpeedFactor(tuning().flippingSpeedFactor),
      m_flippingOverFactor(tuning().flippingOverFactor), m_reboundFrames(tuning().reboundFrames),
      m_unitTurningFactor(tuning().unitTurningFactor) {}

void Scroller::setDefaultFlippingFrames(std::optional<int> frames) {
    // A fresh Scrolling holds the built-in values, while tuning() gives the class-wide ones in
    // force.
    UIConfig::setScrollerFlippingFrames(frames.value_or(WidgetDefaults::Scrolling{}.flippingFrames));
}

void Scroller::setDefaultFlippingSpeedFactor(std::optional<double> factor) {
    UIConfig::setScrollerFlippingSpeedFactor(
        static_cast<float>(factor.value_or(WidgetDefaults::Scrolling{}.flippingSpeedFactor)));
}

void Scroller::setDefaultFlippingOverFactor(std::optional<double> factor) {
    UIConfig::setScrollerFlippingOverFactor(
        static_cast<float>(factor.value_or(WidgetDefaults::Scrolling{}.flippingOverFactor)));
}

void Scroller::setDefaultReboundFrames(std::optional<int> frames) {
    UIConfig::setScrollerReboundFrames(frames.value_or(WidgetDefaults::Scrolling{}.reboundFrames));
}

void Scroller::setDefaultUnitTurningFactor(std::optional<double> factor) {
    UIConfig::setScrollerUnitTurningFactor(
        static_cast<float>(factor.value_or(WidgetDefaults::Scrolling{}.unitTurningFactor)));
}

void Scroller::setFlippingFrames(std::optional<int> frames) {
    // Falls back to the class-wide value of this moment, not to the built-in one.
    m_flippingFrames = frames.value_or(tuning().flippingFrames);
}

void Scroller::setFlippingSpeedFactor(std::optional<double> factor) {
    m_flippingSpeedFactor = factor.value_or(tuning().flippingSpeedFactor);
}

void Scroller::setFlippingOverFactor(std::optional<double> factor) {
    m_flippingOverFactor = factor.value_or(tuning().flippingOverFactor);
}

void Scroller::setReboundFrames(std::optional<int> frames) {
    m_reboundFrames = frames.value_or(tuning().reboundFrames);
}

void Scroller::setUnitTurningFactor(std::optional<double> factor) {
    m_unitTurningFactor = factor.value_or(tuning().unitTurningFactor);
}

void Scroller::setReboundMargin(double forwardMargin, double backwardMargin) {
    m_reboundForwardMargin = forwardMargin;
    m_reboundBackwardMargin = backwardMargin;
}

std::pair<double, double> Scroller::getRegularOffsetRange() const {
    // A frame of 400 over content of 1000 gives (-600, 0); content that fits gives (0, 0).
    return {std::min(m_frameLength - m_viewLength, 0.0), 0.0};
}

Scroller::Range Scroller::marginRange() const {
    const auto [low, high] = getRegularOffsetRange();
    return {low - m_reboundForwardMargin, high + m_reboundBackwardMargin};
}

Scroller::Range Scroller::flippingRange() const {
    const auto [low, high] = getRegularOffsetRange();
    const double over = m_frameLength * m_flippingOverFactor;
    // With a frame of 400, content of 1000 and a factor of 0.5 the content may be carried from
    // -800 to 200.
    return {low - over, high + over};
}

// Returns the multiple of the unit where start + motion should rest; the sign of the motion
// decides which neighbour is favoured. With a unit of 100 and a turning factor of 0.3, moving
// towards the end, -120 goes back to -100 and -140 on to -200. Moving towards the start the
// threshold is 70, so -180 returns to -200 and -160 goes on to -100.
double Scroller::snap(double start, double motion) const {
    const double place = start + motion;
    if (m_unitLength <= 0) return place;
    const double rest = std::fmod(std::abs(place), m_unitLength);
    const double threshold = (motion < 0 ? m_unitTurningFactor : 1 - m_unitTurningFactor) * m_unitLength;
    const double correction = rest >= threshold ? rest - m_unitLength : rest;
    return place > 0 ? place - correction : place + correction;
}

void Scroller::onEventTouch(const Touch& touch) {
    const double pos = m_direction == kHorizontal ? touch.pos.x : touch.pos.y;
    if (touch.action == kFingerDown) {
        // Catching a glide leaves the status at moving, so the drag continues the same gesture
        // without a second start report.
        stop();
        m_startTime = touch.time;
        m_startPos = m_lastPos = pos;
        m_lastDiff = 0;
        m_touching = true;
        m_isMarginRebounding = false;
        return;
    }
    // Moves and releases without a finger down before them are ignored.
    if (!m_touching) return;

    const double before = m_offset;
    m_offset = clipped(m_offset + pos - m_lastPos, reboundsOn() ? flippingRange() : getRegularOffsetRange());
    m_lastPos = pos;
    // Measured after clipping, so it is 0 once the content is held at its limit.
    const double step = m_offset - before;
    report(m_status == kScrollerStatusStop ? kScrollerStatusStart : kScrollerStatusMoving, step, touch.action);
    if (touch.action != kFingerMove) {
        m_touching = false;
        // m_lastDiff still holds the step before this one here; release compares the two.
        release((touch.time - m_startTime).count() / 1000, pos - m_startPos, step);
    }
    m_lastDiff = step;
}

void Scroller::release(double seconds, double travel, double releaseStep) {
    // A glide needs a fast step just before the release, and neither the release step nor the
    // whole travel may point against it. A finger lifted without moving has a release step of 0,
    // which passes.
    const bool glides = glidingOn() && !beyond(m_offset, flippingRange()) && seconds > kShortestGesture &&
                        std::abs(m_lastDiff) > kSmallestFlingStep && m_lastDiff * releaseStep >= 0 &&
                        travel * releaseStep >= 0;
    if (glides) {
        const double glide = glideLength(travel, seconds);
        const double rebound = reboundLength(travel);
        // A correction of 1 or more, for content past an end or off its unit, takes precedence
        // over the glide.
        if (std::abs(glide) > 1 && std::abs(rebound) < 1) return startGlide(glide);
        return settle(rebound);
    }
    settle(reboundLength(travel));
}

void Scroller::settle(double length) {
    if (length != 0 && reboundsOn()) return startRebound(length);
    report(kScrollerStatusStop, length);
}

// The distance a steadily slowing glide covers: travel of -300 in 0.5 s with a factor of 0.02 is
// -12 a step, and over 50 steps half of -600, thus -300.
double Scroller::glideLength(double travel, double seconds) const {
    const double speed = travel / seconds * m_flippingSpeedFactor;
    const double total = speed * m_flippingFrames / 2;
    const double target = m_offset + total;
    double landing = target;
    if (!reboundsOn())
        landing = clipped(target, getRegularOffsetRange());
    else if (beyond(target, flippingRange()))
        landing = clipped(target, flippingRange());
    // A target cut off at the flipping limit is not snapped.
    if (!beyond(target, flippingRange())) landing = snap(m_offset, landing - m_offset);
    const double length = landing - m_offset;
    // Clipping or snapping can turn the way round; a glide against the throw is dropped.
    return length * total > 0 ? length : 0;
}

// Distance from the offset to its resting place; also sets m_isMarginRebounding when the content
// is out of range. With a regular range of (-600, 0) and a forward margin of 50, -700 returns 50
// and rests at -650, while -630 lies inside the margin and returns 30, back to the edge.
double Scroller::reboundLength(double motion, bool ignoreMargins) {
    if (reboundsOn() && beyond(m_offset, getRegularOffsetRange())) {
        const double regular = clipped(m_offset, getRegularOffsetRange()) - m_offset;
        const double margin = clipped(m_offset, marginRange()) - m_offset;
        m_isMarginRebounding = regular != 0 && margin != 0 && regular * margin > 0 && !ignoreMargins;
        return m_isMarginRebounding ? margin : regular;
    }
    // The offset already includes the motion, which is taken off so that snap sees the same place
    // and the direction.
    return snap(m_offset - motion, motion) - m_offset;
}

void Scroller::startGlide(double length) {
    // Destroyed before its handle is overwritten with the new motion.
    m_flipping.timer.destroy();
    const int steps = std::max(m_flippingFrames, 1);
    // A length of -300 in 50 steps starts at -12 and slows by 0.24 a step.
    m_flipping = {.speed = 2 * length / steps,
                  .acceleration = -2 * length / (static_cast<double>(steps) * steps),
                  .target = m_offset + length};
    m_flipping.timer = every(kEveryFrame, [this] { glideStep(); });
}

void Scroller::glideStep() {
    Motion& glide = m_flipping;
    ++glide.count;
    const double last = m_offset;
    m_offset += glide.speed;
    const double next = glide.speed + glide.acceleration;
    // Goes on while the speed keeps its sign and steps remain; otherwise the offset is put on the
    // target.
    if (next * glide.speed > 0 && glide.count < m_flippingFrames) {
        report(kScrollerStatusMoving, glide.speed);
        glide.speed = next;
        return;
    }
    m_offset = glide.target;
    glide.timer.destroy();
    const double rebound = reboundLength(m_offset - last);
    if (rebound != 0) {
        // Started before the report, so the callback finds moving() true and can stop the rebound.
        // The offset has not changed yet, so the reported change still holds.
        startRebound(rebound);
        report(kScrollerStatusMoving, m_offset - last);
    } else {
        report(kScrollerStatusStop, m_offset - last);
    }
}

void Scroller::startRebound(double length) {
    m_rebound.timer.destroy();
    const int steps = std::max(m_reboundFrames, 1);
    m_rebound = {.speed = 2 * length / steps,
                 .acceleration = -2 * length / (static_cast<double>(steps) * steps),
                 .target = m_offset + length};
    m_rebound.timer = every(kEveryFrame, [this] { reboundStep(); });
}

void Scroller::reboundStep() {
    Motion& rebound = m_rebound;
    ++rebound.count;
    const double last = m_offset;
    m_offset += rebound.speed;
    const double next = rebound.speed + rebound.acceleration;
    // True once the target lies between the last offset and this one. A rebound of 100 in 10 steps
    // stands at 98 after seven; the eighth would reach 104, so it ends on 100.
    const bool arrived = (m_offset - rebound.target) * (last - rebound.target) <= 0;
    if (rebound.count >= m_reboundFrames || next * rebound.speed <= 0 || arrived) {
        m_offset = rebound.target;
        rebound.timer.destroy();
        report(kScrollerStatusStop, m_offset - last);
        return;
    }
    rebound.speed = next;
    report(kScrollerStatusMoving, m_offset - last);
}

void Scroller::setOffset(double offset) {
    const double change = offset - m_offset;
    m_offset = offset;
    // The whole change is in the start report and the stop carries 0, so a handler adding up
    // changes counts the jump once.
    report(kScrollerStatusStart, change);
    report(kScrollerStatusStop, 0);
}

void Scroller::scrollToTop() {
    setOffset(getRegularOffsetRange().second);
}

void Scroller::scrollToBottom() {
    setOffset(getRegularOffsetRange().first);
}

// The status stays as it was, since nothing is reported; callers that rely on a stop report must
// act themselves.
void Scroller::stop() {
    m_flipping.timer.destroy();
    m_rebound.timer.destroy();
}

void Scroller::stopMarginRebounding() {
    // Margins are ignored, so content shortened from 1000 to 800 in a frame of 400 goes from -600
    // all the way to -400.
    const double length = reboundLength(m_offset, true);
    if (reboundsOn() && length != 0) startRebound(length);
}

void Scroller::report(ScrollerStatus status, double change, std::optional<FingerAction> action) {
    // Set before the callback, so that getStatus agrees with the report inside it.
    m_status = status;
    m_callback(
        {.status = status, .change = change, .offset = m_offset, .marginFlag = m_isMarginRebounding, .action = action});
}

} // namespace mj
