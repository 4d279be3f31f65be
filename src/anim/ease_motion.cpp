/*
 * Holds the easing curves, a factory that picks one by number, and the timer that reads them. Each
 * tick moves the motion's own clock by one step, divides it by the total to get t, passes t
 * through the curve and then calls the owner's callback, which finds the result in `m_process`.
 * The curves are plain functions of t without memory; some leave the range 0 to 1 on purpose, and
 * t is not clamped once the total has passed.
 */
#include "anim/ease_motion.h"

#include <cmath>
#include <numbers>

namespace mj {
namespace {

constexpr double kPi = std::numbers::pi;

double argument(const std::vector<double>& arguments, std::size_t index, double fallback) {
    return index < arguments.size() ? arguments[index] : fallback;
}

class CCEaseInInterpolator : public Interpolator {
public:
    // A quarter of a cosine wave, slow at the start: t = 0.5 gives about 0.29.
    double getInterpolation(double t) const override { return 1 - std::cos(kPi * t / 2); }
};

class CCEaseOutInterpolator : public Interpolator {
public:
    // Half a cosine wave, slow at both ends: 0.25 gives about 0.15 and 0.5 gives 0.5.
    double getInterpolation(double t) const override { return -0.5 * (std::cos(kPi * t) - 1); }
};

class AccelerateDecelerateInterpolator : public Interpolator {
public:
    // By cos(x + π) = -cos(x) this is the same curve as the one above, so a change to one makes
    // them differ.
    double getInterpolation(double t) const override { return std::cos((t + 1) * kPi) / 2 + 0.5; }
};

class AccelerateInterpolator : public Interpolator {
public:
    explicit AccelerateInterpolator(double factor) : m_factor(factor) {}
    // The shortcut equals the power for a factor of 1. A factor of 1.5 gives t cubed, so 0.5
    // becomes 0.125.
    double getInterpolation(double t) const override { return m_factor == 1.0 ? t * t : std::pow(t, 2 * m_factor); }

private:
    double m_factor;
};

class AnticipateInterpolator : public Interpolator {
public:
    explicit AnticipateInterpolator(double tension) : m_tension(tension) {}
    // Runs backwards first: with tension 2 the result is negative until t = 2/3, and 0.5 gives
    // -0.125.
    double getInterpolation(double t) const override { return t * t * ((m_tension + 1) * t - m_tension); }

private:
    double m_tension;
};

class AnticipateOvershootInterpolator : public Interpolator {
public:
    AnticipateOvershootInterpolator(double tension, double extraTension) : m_tension(tension * extraTension) {}
    double getInterpolation(double t) const override {
        const double s = m_tension;
        const auto anticipate = [s](double u) { return u * u * ((s + 1) * u - s); };
        const auto overshoot = [s](double u) { return u * u * ((s + 1) * u + s); };
        // Each half is squeezed into half the time and half the distance. Both give 0.5 at t =
        // 0.5, so they join without a jump. With the defaults the tension is 2 * 1.5 = 3, and t =
        // 0.25 gives -0.125.
        return t < 0.5 ? 0.5 * anticipate(2 * t) : 0.5 * (overshoot(2 * t - 2) + 2);
    }

private:
    double m_tension;
};

class BounceInterpolator : public Interpolator {
public:
    double getInterpolation(double t) const override {
        const auto bounce = [](double x) { return 8.0 * x * x; };
        // Four arcs of one parabola, shifted so that each meets the next near 1. The lows after
        // the first landing are 0.7, 0.9 and 0.95, and the factor stretches t so that t = 1 lands
        // on about 1.
        const double u = t * 1.1226;
        if (u < 0.3535) return bounce(u);
        if (u < 0.7408) return bounce(u - 0.54719) + 0.7;
        if (u < 0.9644) return bounce(u - 0.8526) + 0.9;
        return bounce(u - 1.0435) + 0.95;
    }
};

class CycleInterpolator : public Interpolator {
public:
    explicit CycleInterpolator(double cycles) : m_cycles(cycles) {}
    // Swings around 0 and, for whole cycles, ends at 0 and not at 1: one cycle gives 1 at t = 0.25
    // and -1 at 0.75.
    double getInterpolation(double t) const override { return std::sin(2 * m_cycles * kPi * t); }

private:
    double m_cycles;
};

class DecelerateInterpolator : public Interpolator {
public:
    explicit DecelerateInterpolator(double factor) : m_factor(factor) {}
    double getInterpolation(double t) const override {
        // The accelerating curve turned around, fast at first: with a factor of 1, t = 0.5 gives
        // 0.75.
        return m_factor == 1.0 ? 1 - (1 - t) * (1 - t) : 1 - std::pow(1 - t, 2 * m_factor);
    }

private:
    double m_factor;
};

class LinearInterpolator : public Interpolator {};

class OvershootInterpolator : public Interpolator {
public:
    explicit OvershootInterpolator(double tension) : m_tension(tension) {}
    double getInterpolation(double t) const override {
        const double u = t - 1;
        // Passes the goal and returns to it: with tension 2 the result is above 1 from t = 1/3
        // until the end, and 0.5 gives 1.125.
        return u * u * ((m_tension + 1) * u + m_tension) + 1;
    }

private:
    double m_tension;
};

/// The composition of two cubics with fixed ends (0, 0) and (1, 1): the first is not solved for t.
class BrezierInterpolator : public Interpolator {
public:
    BrezierInterpolator(double x1, double y1, double x2, double y2) : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2) {}
    double getInterpolation(double t) const override {
        const double m = cubic(m_x1, m_x2, t);
        return cubic(m_y1, m_y2, m);
    }

private:
    static double cubic(double first, double second, double t) {
        // The term of the start point is missing because that point is 0, and the end point's is
        // plain t cubed because it is 1. Control values of 1/3 and 2/3 give t back unchanged.
        return 3 * first * t * (1 - t) * (1 - t) + 3 * second * t * t * (1 - t) + t * t * t;
    }
    double m_x1, m_y1, m_x2, m_y2;
};

/// Starts at a half, reaches 1 at 0.8, dips to 0.85 and comes back.
class BounceInterpolator1 : public Interpolator {
public:
    double getInterpolation(double t) const override {
        // Both pieces give 1 at t = 0.8, 0.78125 * 0.64 + 0.5 and 15 * 0.01 + 0.85, so they must
        // be changed together.
        return t < 0.8 ? 0.78125 * t * t + 0.5 : 15 * (t - 0.9) * (t - 0.9) + 0.85;
    }
};

class SoftEaseOutInterpolator : public Interpolator {
public:
    explicit SoftEaseOutInterpolator(double tension) : m_tension(tension) {}
    double getInterpolation(double t) const override {
        // The power approaches 1 without reaching it: with tension 2, t = 1 would give about
        // 0.999. The exact end is therefore returned by hand, and values within 0.00001 of it are
        // rounded up.
        if (t == 1) return 1;
        const double value = 1 - std::pow(m_tension, -10 * t);
        return value >= 0.99999 ? 1 : value;
    }

private:
    double m_tension;
};

} // namespace

std::unique_ptr<Interpolator> Transmission::create(int kind, const std::vector<double>& arguments) {
    const auto at = [&arguments](std::size_t index, double fallback) { return argument(arguments, index, fallback); };
    switch (kind) {
    case kCCEaseIn: return std::make_unique<CCEaseInInterpolator>();
    case kCCEaseOut: return std::make_unique<CCEaseOutInterpolator>();
    case kAccelerateDecelerate: return std::make_unique<AccelerateDecelerateInterpolator>();
    case kAccelerate: return std::make_unique<AccelerateInterpolator>(at(0, 1.0));
    case kAnticipate: return std::make_unique<AnticipateInterpolator>(at(0, 2.0));
    case kAnticipateOvershoot: return std::make_unique<AnticipateOvershootInterpolator>(at(0, 2.0), at(1, 1.5));
    case kBounce: return std::make_unique<BounceInterpolator>();
    case kCycle: return std::make_unique<CycleInterpolator>(at(0, 1));
    case kDecelerate: return std::make_unique<DecelerateInterpolator>(at(0, 1.0));
    case kLinear: return std::make_unique<LinearInterpolator>();
    case kOvershoot: return std::make_unique<OvershootInterpolator>(at(0, 2.0));
    case kBrezier:
        // The control values have no defaults, so a short list yields no curve, and the motion
        // then runs on plain t.
        if (arguments.size() < 4) return nullptr;
        return std::make_unique<BrezierInterpolator>(arguments[0], arguments[1], arguments[2], arguments[3]);
    case kBounce1: return std::make_unique<BounceInterpolator1>();
    case kEaseOut: return std::make_unique<SoftEaseOutInterpolator>(at(0, 2));
    default: return nullptr;
    }
}

// `m_param` is declared before `m_transmission` in the class, so the moved list is already filled
// when `create` reads it. Swapping the two declarations would break this.
EaseMotion::EaseMotion(int animType, FineMillis duration, FineMillis durTime, FineMillis delay,
                       std::vector<double> paramTb)
    : Timer(Timing{.duration = duration, .delay = delay, .type = kAnimRepeat}), m_duration(duration),
      m_dur_time(durTime), m_type(animType), m_param(std::move(paramTb)),
      m_transmission(Transmission::create(animType, m_param)) {}

void EaseMotion::setEvent(TimerCallback callback) {
    m_callback = std::move(callback);
    // The timer's own event goes to `tick`, so the progress is up to date before the owner's
    // callback runs.
    Timer::setEvent([this](int count) { tick(count); });
}

void EaseMotion::tick(int count) {
    // The clock moves before the curve is read, so the first tick of a 5ms step over 200ms sees t
    // = 0.025, not 0.
    m_timer += m_duration;
    // A total of zero counts as finished, which also avoids dividing by it.
    const double t = m_dur_time > FineMillis{} ? m_timer / m_dur_time : 1.0;
    m_process = m_transmission ? m_transmission->getInterpolation(t) : t;
    if (m_callback) m_callback(count);
}

} // namespace mj
