// Eased motion: a repeating timer that turns its ticks into an eased progress for whoever moves drawings by it.
//
//     auto& motion = create<EaseMotion>(owner, kEaseOut, 5ms, 200ms);
//     motion.setEvent([&] { place(path[index++], motion.m_process); });
//
// The clock counts ticks, not real time: the k-th tick reads the curve at k * step / total, and nothing stops it at
// the total. The caller destroys the motion when it has used it up.
#pragma once

#include "engine/motion/timer.h"

#include <memory>
#include <optional>
#include <vector>

namespace mj {

/// The kinds of interpolator, by their numbers.
enum InterpolatorKind : int {
    kCCEaseIn = 1,
    kCCEaseOut = 2,
    kAccelerateDecelerate = 3,
    kAccelerate = 4,
    kAnticipate = 5,
    kAnticipateOvershoot = 6,
    kBounce = 7,
    kCycle = 8,
    kDecelerate = 9,
    kLinear = 10,
    kOvershoot = 11,
    kBrezier = 12,
    kBounce1 = 13,
    kEaseOut = 14,
};

/// Maps a progress to an eased one; the root kind leaves it as it is. Holds no state between calls.
class Interpolator {
public:
    virtual ~Interpolator() = default;
    virtual double getInterpolation(double t) const { return t; }
};

/// Makes the interpolators by number, each from its arguments in order; a missing argument takes its default.
struct Transmission {
    /// Nothing for a number outside 1 to 14, or for a Bézier without its four control values.
    static std::unique_ptr<Interpolator> create(int kind, const std::vector<double>& arguments = {});
};

class EaseMotion : public Timer {
public:
    /// `step` is both the period and what each tick adds to the clock; the first period begins after `delay`.
    EaseMotion(int animType, FineMillis duration, FineMillis durTime, FineMillis delay = {},
               std::vector<double> paramTb = {});

    /// Ticks before this reach nobody and leave the clock where it is.
    void setEvent(TimerCallback callback);
    void setDebugName(std::string name) { m_debugName = std::move(name); }
    const std::string& debugName() const { return m_debugName; }

    FineMillis m_timer{};
    FineMillis m_duration;
    FineMillis m_dur_time;
    int m_type;
    std::vector<double> m_param;
    std::unique_ptr<Interpolator> m_transmission;
    /// The last eased progress; none before the first tick.
    std::optional<double> m_process;

private:
    void tick(int count);

    TimerCallback m_callback;
    std::string m_debugName;
};

} // namespace mj
