/*
 * Builds the curves behind the animated values, which are worked out from the timer's progress at
 * each read.
 */
#include "engine/motion/anim.h"

#include <algorithm>
#include <cmath>

namespace mj {
namespace {

Curve wholeNumbers(int from, int to) {
    // Without the nudge, rounding could show a number a frame late.
    constexpr double kNudge = 1 + 1e-12;
    // The way covered is cut towards zero, so both directions lag: at progress 0.5, 0 to 5 reads 2
    // and 5 to 0 reads 3.
    return [=](double progress) { return from + std::trunc((static_cast<double>(to) - from) * progress * kNudge); };
}

Curve through(std::vector<double> values) {
    if (values.empty()) values.push_back(0);
    return [values = std::move(values)](double progress) {
        const std::size_t last = values.size() - 1;
        // With the values 0, 10 and 20, progress 0.75 gives place 1.5 and so 15. At progress 1 the
        // index is already the last, hence the min below.
        const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(last);
        const auto index = static_cast<std::size_t>(place);
        return std::lerp(values[index], values[std::min(index + 1, last)], place - std::floor(place));
    };
}

} // namespace

AnimDouble::AnimDouble(double from, double to, const Timing& timing)
    : AnimBase([=](double progress) { return std::lerp(from, to, progress); }, timing) {}

AnimInt::AnimInt(int from, int to, const Timing& timing) : AnimBase(wholeNumbers(from, to), timing) {}

AnimIndex::AnimIndex(std::vector<double> values, const Timing& timing) : AnimBase(through(std::move(values)), timing) {}

} // namespace mj
