// Animated values: timers that can be read as a number. `create<AnimInt>(owner, 0, 5, Timing{5s})` starts one.
#pragma once

#include "engine/motion/timer.h"

#include <vector>

namespace mj {

class AnimBase : public Timer {
public:
    double getCurValue() const { return m_curve(progress()); }

    /// A value that follows any curve.
    AnimBase(Curve curve, const Timing& timing) : Timer(timing), m_curve(std::move(curve)) {}

private:
    Curve m_curve;
};

class AnimDouble : public AnimBase {
public:
    AnimDouble(double from, double to, const Timing& timing);
};

/// Steps to the next whole number only when it has reached it.
class AnimInt : public AnimBase {
public:
    AnimInt(int from, int to, const Timing& timing);
};

/// Walks through `values` from the first to the last, blending between neighbours. Without values it reads 0.
class AnimIndex : public AnimBase {
public:
    AnimIndex(std::vector<double> values, const Timing& timing);
};

} // namespace mj
