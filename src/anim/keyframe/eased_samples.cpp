/*
 * Turns changes over time into lists of values. An eased change is sampled by getEaseArray from
 * the motion code, a path by even steps along its curve, and the name lookup supplies the ease
 * that the former takes.
 */
#include "anim/keyframe/eased_samples.h"

#include <array>
#include <utility>

namespace mj {

// The match is exact, case included, so "sinIn" finds nothing.
std::optional<Ease> easeTypeByName(std::string_view name) {
    // clang-format off
    static constexpr std::array<std::pair<std::string_view, Ease>, 30> kNames{{
        {"SinIn", Ease::SinIn}, {"SinOut", Ease::SinOut}, {"SinInOut", Ease::SinInOut},
        {"ExpIn", Ease::ExpIn}, {"ExpOut", Ease::ExpOut}, {"ExpInOut", Ease::ExpInOut},
        {"ElasticIn", Ease::ElasticIn}, {"ElasticOut", Ease::ElasticOut}, {"ElasticInOut", Ease::ElasticInOut},
        {"BounceIn", Ease::BounceIn}, {"BounceOut", Ease::BounceOut}, {"BounceInOut", Ease::BounceInOut},
        {"BackIn", Ease::BackIn}, {"BackOut", Ease::BackOut}, {"BackInOut", Ease::BackInOut},
        {"CircIn", Ease::CircIn}, {"CircOut", Ease::CircOut}, {"CircInOut", Ease::CircInOut},
        {"CubicIn", Ease::CubicIn}, {"CubicOut", Ease::CubicOut}, {"CubicInOut", Ease::CubicInOut},
        {"QuadIn", Ease::QuadIn}, {"QuadOut", Ease::QuadOut}, {"QuadInOut", Ease::QuadInOut},
        {"QuartIn", Ease::QuartIn}, {"QuartOut", Ease::QuartOut}, {"QuartInOut", Ease::QuartInOut},
        {"QuintIn", Ease::QuintIn}, {"QuintOut", Ease::QuintOut}, {"QuintInOut", Ease::QuintInOut},
    }};
    // clang-format on
    for (const auto& [each, ease] : kNames)
        if (each == name) return ease;
    return {};
}

std::vector<double> easedSamples(Ease ease, Millis duration, double start, double end) {
    return getEaseArray(easedCurve(start, end, ease), duration);
}

std::vector<double> pathSamples(const Curve& path, Millis duration) {
    const auto count = static_cast<int>(60 * duration.count() / 1000);
    // Counts of 0 and 1 both end here, which covers up to 33 ms (60 × 33 / 1000 = 1.98, cut to 1)
    // and keeps the divisor count - 1 below above zero.
    if (count <= 1) return {path(1)};
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(count));
    // Dividing by count - 1 puts the last sample on the path's very end: 100 ms gives 6 samples,
    // at 0, 0.2, 0.4, 0.6, 0.8 and 1.
    for (int i = 0; i < count; ++i) samples.push_back(path(static_cast<double>(i) / (count - 1)));
    return samples;
}

} // namespace mj
