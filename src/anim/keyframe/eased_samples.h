// The sampled values that an animated property of a keyframe animation steps through: eased changes, looked up by the
// ease names of the animation tables, and curved paths.
#pragma once

#include "engine/motion/easing.h"

#include <optional>
#include <string_view>
#include <vector>

namespace mj {

/// The thirty ease names of the animation tables ("SinIn" ... "QuintInOut"). "Nil", and any other name, has none, and
/// the property then changes evenly.
std::optional<Ease> easeTypeByName(std::string_view name);

/// The change from `start` to `end` at 0, 16, 32 ... ms and last at `duration` itself: ceil(duration / 16) + 1
/// samples. A duration of 0 gives one, the end value.
std::vector<double> easedSamples(Ease ease, Millis duration, double start, double end);

/// A path sampled 60 times a second, floor(60 × duration / 1000) samples from its start to its end. A path of 16 ms
/// or less gives one sample, its end, so that the property still arrives.
std::vector<double> pathSamples(const Curve& path, Millis duration);

} // namespace mj
