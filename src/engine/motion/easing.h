// The easing curves, and the curved paths that a value can follow.
#pragma once

#include "base/time.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace mj {

// clang-format off
enum class Ease : std::uint8_t {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SinIn, SinOut, SinInOut,
    ExpIn, ExpOut, ExpInOut,
    CircIn, CircOut, CircInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on

/// Makes the Back curves pass their end by a tenth.
inline constexpr double kDefaultOvershoot = 1.70158;

/// The share of the way covered at `progress`: exactly 0 at 0 and exactly 1 at 1.
double applyEase(Ease ease, double progress, double overshoot = kDefaultOvershoot);

/// Knows both spellings, "SinOut" and "easeOutSine", and also "linear" and "swing". Case matters.
std::optional<Ease> easeByName(std::string_view name);

/// A value for each progress from 0 to 1.
using Curve = std::function<double(double progress)>;

Curve easedCurve(double from, double to, Ease ease = Ease::Linear);
/// A straight run with `times` hops on it; a negative `height` hops towards smaller values, which is upwards for y.
Curve jumpCurve(double from, double to, int times, double height);
/// A quadratic Bézier curve.
Curve bezierCurve(double from, double to, double control);
/// The coordinates along an elliptic arc. Angles are degrees, clockwise from the right.
Curve ellipseXCurve(double center, double axis, double fromAngle, double toAngle);
Curve ellipseYCurve(double center, double axis, double fromAngle, double toAngle);

/// A step that gives every displayed frame a sample of its own.
inline constexpr Millis kFillStep = 16ms;

/// Samples at 0, `step`, 2 `step` ... and last at `duration` itself. A duration of 0 gives only the end value.
std::vector<double> getEaseArray(const Curve& curve, Millis duration, Millis step = kFillStep);

} // namespace mj
