/*
 * Computes eased progress, and builds curves as closures that hold their parameters by value. A
 * family supplies only its In shape, which applyEase() mirrors for Out and InOut. After Linear,
 * the entries of `Ease` run in threes, one family after another. applyEase() splits an entry's
 * position into a row of kFamilies and a column of kForms, and easeByName() counts its way back,
 * so the enum and both tables must change together.
 */
#include "engine/motion/easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace mj {
namespace {

using std::numbers::pi;

/// The In form of a family; the Out and InOut forms are mirrored from it. `halved` tells that it serves as one half
/// of the InOut form, for which two families use other constants.
using Shape = double (*)(double u, double overshoot, bool halved);

template <int Exponent>
double power(double u, double, bool) {
    return std::pow(u, Exponent);
}

double sine(double u, double, bool) {
    return 1 - std::cos(u * pi / 2);
}

// Gives about 0.001 at u = 0 instead of 0; applyEase() answers the two ends itself, so this does
// not show there.
double exponential(double u, double, bool) {
    return std::exp2(10 * (u - 1));
}

// Needs u within -1 to 1, or the root is not a number; applyEase() passes only values from 0 to 1.
double circular(double u, double, bool) {
    return 1 - std::sqrt(1 - u * u);
}

double elastic(double u, double, bool halved) {
    const double period = halved ? 0.45 : 0.3;
    // The shift by a quarter period puts the sine at -1 when u is 1, so the shape ends on 1.
    return -std::exp2(10 * (u - 1)) * std::sin((u - 1 - period / 4) * 2 * pi / period);
}

double back(double u, double overshoot, bool halved) {
    const double k = halved ? overshoot * 1.525 : overshoot;
    // Negative until u passes k / (k + 1), about 0.63 for the default overshoot: this is the swing
    // back before the start.
    return u * u * ((k + 1) * u - k);
}

double bounce(double u, double, bool) {
    // Time runs backwards, from 2.75 at u = 0 to 0 at u = 1. The arcs touch 0 at times 1, 2, 2.5
    // and 2.75, and their tops are 1, 0.25, 0.0625 and 0.015625.
    const double time = (1 - u) * 2.75;
    const auto arc = [time](double middle, double height) { return 1 - height - (time - middle) * (time - middle); };
    if (time < 1) return arc(0, 0);
    if (time < 2) return arc(1.5, 0.75);
    if (time < 2.5) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

struct Family {
    std::string_view shortName;
    std::string_view longName;
    Shape shape;
};

// Both in the order of `Ease`.
constexpr std::array<Family, 10> kFamilies{{
    {"Quad", "Quad", power<2>},
    {"Cubic", "Cubic", power<3>},
    {"Quart", "Quart", power<4>},
    {"Quint", "Quint", power<5>},
    {"Sin", "Sine", sine},
    {"Exp", "Expo", exponential},
    {"Circ", "Circ", circular},
    {"Elastic", "Elastic", elastic},
    {"Back", "Back", back},
    {"Bounce", "Bounce", bounce},
}};
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};

double radiansAt(double fromAngle, double toAngle, double progress) {
    return std::lerp(fromAngle, toAngle, progress) * pi / 180;
}

} // namespace

double applyEase(Ease ease, double progress, double overshoot) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // CubicInOut is entry 6, so its index is 5: family 5 / 3 = 1 and form 5 % 3 = 2.
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const Shape shape = kFamilies[index / kForms.size()].shape;
    const std::size_t form = index % kForms.size();
    if (form == 0) return shape(progress, overshoot, false);
    if (form == 1) return 1 - shape(1 - progress, overshoot, false);
    // Each half runs the shape at double speed and half size: QuadInOut gives 0.125 at 0.25 and,
    // mirrored, 0.875 at 0.75.
    if (progress < 0.5) return shape(2 * progress, overshoot, true) / 2;
    return 1 - shape(2 - 2 * progress, overshoot, true) / 2;
}

std::optional<Ease> easeByName(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    if (name == "swing") return Ease::QuadOut;
    int index = 0;
    for (const Family& family : kFamilies) {
        for (const std::string_view form : kForms) {
            // Raised before the comparison because 0 is Linear; the first pair tried, QuadIn, is
            // 1.
            ++index;
            if (name == std::string(family.shortName).append(form) ||
                name == std::string("ease").append(form).append(family.longName))
                return static_cast<Ease>(index);
        }
    }
    return std::nullopt;
}

Curve easedCurve(double from, double to, Ease ease) {
    return [=](double progress) { return std::lerp(from, to, applyEase(ease, progress)); };
}

Curve jumpCurve(double from, double to, int times, double height) {
    return [=](double progress) {
        // The place within the current hop. Two hops at progress 0.25 give 0.5, where the parabola
        // below reaches the full height; at progress 1 it wraps to 0, so the run lands on `to`.
        const double hop = std::fmod(progress * std::max(times, 0), 1.0);
        return std::lerp(from, to, progress) + height * 4 * hop * (1 - hop);
    };
}

Curve bezierCurve(double from, double to, double control) {
    return [=](double progress) {
        // The control value pulls the curve without being reached: from 0 to 0 with control 100
        // reads 50 halfway.
        return std::lerp(std::lerp(from, control, progress), std::lerp(control, to, progress), progress);
    };
}

Curve ellipseXCurve(double center, double axis, double fromAngle, double toAngle) {
    return [=](double progress) { return center + axis * std::cos(radiansAt(fromAngle, toAngle, progress)); };
}

Curve ellipseYCurve(double center, double axis, double fromAngle, double toAngle) {
    return [=](double progress) { return center + axis * std::sin(radiansAt(fromAngle, toAngle, progress)); };
}

std::vector<double> getEaseArray(const Curve& curve, Millis duration, Millis step) {
    std::vector<double> samples;
    // A duration of 40ms with a step of 16ms samples 0, 16 and 32 here. Steps below 1ms are raised
    // so that the loop ends, and a duration of 0 skips it and its division.
    for (Millis time{}; time < duration; time += std::max(step, 1ms))
        samples.push_back(curve(static_cast<double>(time.count()) / static_cast<double>(duration.count())));
    samples.push_back(curve(1));
    return samples;
}

} // namespace mj
