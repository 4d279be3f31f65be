// A sound as samples, and what makes every sound of the game equally loud.
#pragma once

#include <filesystem>
#include <vector>

namespace mj::assets {

/// Mono, from -1 to 1.
struct Clip {
    int rate = 44100;
    std::vector<float> samples;

    double seconds() const { return double(samples.size()) / rate; }
};

struct Levels {
    /// The largest sample.
    double peak = 0;
    /// The root mean square of the loudest twentieth of a second, which is how loud a short sound seems.
    double loudness = 0;
};

Levels measure(const Clip& clip);

/// The loudness that every sound is brought to, times its `level`.
inline constexpr double kLoudness = 0.2;
/// Room left under full scale, since encoding can raise a peak a little.
inline constexpr double kHighestPeak = 0.89;

/// Trims silence at the ends, fades them, and brings the loudness to `level` times `kLoudness` without letting a peak
/// pass `kHighestPeak`. A loop keeps its length and its ends as they are.
void master(Clip& clip, double level, bool loop);

/// Ogg Vorbis, written to a temporary name and renamed.
void writeOgg(const Clip& clip, const std::filesystem::path& path);
/// Any file that libsndfile reads; fails if it cannot.
Clip readSound(const std::filesystem::path& path);

} // namespace mj::assets
