// Turns the finger's movement along one axis into an offset, and lets the content glide on, rebound from its ends and
// settle on whole units after the finger has gone.
#pragma once

#include "engine/drawing/touch.h"
#include "ui/widgets/scroll_bar.h"

#include <utility>

namespace mj {

enum class ScrollerStatus : std::uint8_t {
    kScrollerStatusStart = 0,
    kScrollerStatusMoving = 1,
    kScrollerStatusStop = 2,
};
using enum ScrollerStatus;

/// One gesture reports a start, any number of moves and one stop; a jump reports a start and a stop at once.
struct ScrollReport {
    ScrollerStatus status = kScrollerStatusStop;
    /// How far the offset moved in this step.
    double change = 0;
    /// 0 shows the start of the content; it grows negative towards its end.
    double offset = 0;
    /// Whether the rebound under way ends at a margin rather than at the content's edge.
    bool marginFlag = false;
    /// Set for the reports of a finger's event.
    std::optional<FingerAction> action{};
};

/// Belongs to the node whose content it moves, and its timers end with it. Lengths are in layout units: the frame is
/// what can be seen, the view is the whole content, and a resting offset lies on a multiple of the unit.
class Scroller : public TimerOwner {
public:
    Scroller(Direction direction, double frameLength, double viewLength, double unitLength);

    // The class-wide tuning, for scrollers made afterwards. Without an argument the built-in value returns.
    static void setDefaultFlippingFrames(std::optional<int> frames = {});
    static void setDefaultFlippingSpeedFactor(std::optional<double> factor = {});
    static void setDefaultFlippingOverFactor(std::optional<double> factor = {});
    static void setDefaultReboundFrames(std::optional<int> frames = {});
    static void setDefaultUnitTurningFactor(std::optional<double> factor = {});

    /// Fewer than 1 step turns gliding off.
    void setFlippingFrames(std::optional<int> frames = {});
    /// From the release speed in units a second to units a step.
    void setFlippingSpeedFactor(std::optional<double> factor = {});
    /// How far beyond either end the content may be carried, as a share of the frame.
    void setFlippingOverFactor(std::optional<double> factor = {});
    /// Fewer than 1 step turns rebounds off.
    void setReboundFrames(std::optional<int> frames = {});
    /// The share of a unit past which a snap goes on to the next unit.
    void setUnitTurningFactor(std::optional<double> factor = {});

    void setFrameLength(double length) { m_frameLength = length; }
    void setViewLength(std::optional<double> length) { m_viewLength = length.value_or(1); }
    void setUnitLength(double length) { m_unitLength = length; }
    void setScrollCallback(Callback<const ScrollReport&> callback) { m_callback = std::move(callback); }
    /// Extra room beyond the end and beyond the start where a rebound may come to rest.
    void setReboundMargin(double forwardMargin, double backwardMargin);

    /// One event of a drag, in layout units.
    void onEventTouch(const Touch& touch);
    /// Jumps without clipping. A glide or rebound under way goes on from there.
    void setOffset(double offset);
    void scrollToTop();
    void scrollToBottom();
    /// Ends the glide and the rebound where they are, without a report.
    void stop();
    /// Settles the offset after the lengths have changed: back into range, and onto a unit.
    void stopMarginRebounding();

    /// (minimum, maximum)
    std::pair<double, double> getRegularOffsetRange() const;
    double getOffset() const { return m_offset; }
    ScrollerStatus getStatus() const { return m_status; }
    bool moving() const { return m_flipping.timer || m_rebound.timer; }

private:
    using Range = std::pair<double, double>;

    Range marginRange() const;
    Range flippingRange() const;
    bool reboundsOn() const { return m_reboundFrames >= 1; }
    bool glidingOn() const { return m_flippingFrames >= 1; }
    double snap(double start, double motion) const;
    void release(double seconds, double travel, double releaseStep);
    double glideLength(double travel, double seconds) const;
    double reboundLength(double motion, bool ignoreMargins = false);
    void settle(double length);
    void startGlide(double length);
    void startRebound(double length);
    void glideStep();
    void reboundStep();
    void report(ScrollerStatus status, double change, std::optional<FingerAction> action = {});

    Direction m_direction;
    double m_frameLength;
    double m_viewLength;
    double m_unitLength;
    double m_offset = 0;
    ScrollerStatus m_status = kScrollerStatusStop;
    Callback<const ScrollReport&> m_callback;

    int m_flippingFrames;
    double m_flippingSpeedFactor;
    double m_flippingOverFactor;
    int m_reboundFrames;
    double m_unitTurningFactor;
    double m_reboundForwardMargin = 0;
    double m_reboundBackwardMargin = 0;
    bool m_isMarginRebounding = false;

    // The drag
    bool m_touching = false;
    FineMillis m_startTime{};
    double m_startPos = 0;
    double m_lastPos = 0;
    double m_lastDiff = 0;

    struct Motion {
        Handle<Timer> timer;
        double speed = 0;
        double acceleration = 0;
        double target = 0;
        int count = 0;
    };
    Motion m_flipping;
    Motion m_rebound;
};

} // namespace mj
