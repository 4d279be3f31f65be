/*
 * Trims, fades and levels mono samples in memory, and moves them to and from files through
 * libsndfile. Mastering trims, fades and then measures, so that the gain comes from the samples
 * that will be heard. Files are written under another name first, and the rename comes last, so a
 * failed write leaves the target path as it was.
 */
#include "tools/assets/sound/clip.h"

#include "tools/assets/error.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <unistd.h>

namespace mj::assets {
namespace {

// About 60 dB below full scale.
constexpr double kSilence = 1e-3;

struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

/// Samples in a twentieth of a second.
std::size_t windowOf(const Clip& clip) {
    return std::max<std::size_t>(1, static_cast<std::size_t>(clip.rate / 20));
}

void trim(Clip& clip) {
    auto& samples = clip.samples;
    const auto loud = [](float sample) { return std::abs(sample) > kSilence; };
    const auto first = std::ranges::find_if(samples, loud);
    // The reverse search ends one past the last loud sample. In a clip with none, `first` is the
    // end and `last` the beginning, which the next test catches.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    if (first >= last) {
        samples.clear();
        return;
    }
    // Keeps a hundredth of a second of quiet on both sides, 441 samples at 44100, or less where
    // the clip ends sooner.
    const auto margin = static_cast<std::ptrdiff_t>(clip.rate / 100);
    const auto begin = samples.begin() + std::max<std::ptrdiff_t>(0, first - samples.begin() - margin);
    const auto end = samples.begin() + std::min<std::ptrdiff_t>(std::ssize(samples), last - samples.begin() + margin);
    clip.samples = std::vector<float>(begin, end);
}

void fade(Clip& clip) {
    // At 44100 this is 88 samples in and 882 out. Half the clip is the limit, so the two ramps do
    // not overlap in a very short sound.
    const std::size_t in = std::min(clip.samples.size() / 2, static_cast<std::size_t>(clip.rate / 500));
    const std::size_t out = std::min(clip.samples.size() / 2, static_cast<std::size_t>(clip.rate / 50));
    for (std::size_t i = 0; i < in; ++i) clip.samples[i] *= float(i) / float(in);
    for (std::size_t i = 0; i < out; ++i) clip.samples[clip.samples.size() - 1 - i] *= float(i) / float(out);
}

} // namespace

Levels measure(const Clip& clip) {
    Levels levels;
    for (const float sample : clip.samples) levels.peak = std::max<double>(levels.peak, std::abs(sample));
    // A clip shorter than the window is measured whole, as one window.
    const std::size_t window = std::min(windowOf(clip), clip.samples.size());
    // Windows overlap by three quarters, so a short burst is not missed by falling across two of
    // them.
    const std::size_t hop = std::max<std::size_t>(1, window / 4);
    for (std::size_t start = 0; start + window <= clip.samples.size(); start += hop) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i) sum += double(clip.samples[i]) * clip.samples[i];
        levels.loudness = std::max(levels.loudness, std::sqrt(sum / double(window)));
    }
    return levels;
}

void master(Clip& clip, double level, bool loop) {
    if (!loop) trim(clip);
    // Comes after trimming, which empties a clip that has nothing loud in it.
    if (clip.samples.empty()) fail("the sound is silent");
    if (!loop) fade(clip);
    const Levels levels = measure(clip);
    // The smaller gain wins. At level 1, loudness 0.1 asks for 2, but a peak of 0.5 allows 1.78,
    // so the loudness ends at 0.178.
    const double gain = std::min(level * kLoudness / levels.loudness, kHighestPeak / levels.peak);
    for (float& sample : clip.samples) sample = static_cast<float>(sample * gain);
}

void writeOgg(const Clip& clip, const std::filesystem::path& path) {
    // The thread's id keeps two threads that write the same path out of each other's file.
    const auto temporary = path.string() + fmt::format(".{}.tmp", gettid());
    SF_INFO info{.samplerate = clip.rate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    {
        // The block closes the file before the rename, since closing writes out what the encoder
        // still holds.
        const std::unique_ptr<SNDFILE, CloseFile> file(sf_open(temporary.c_str(), SFM_WRITE, &info));
        if (!file) fail("cannot write {}: {}", temporary, sf_strerror(nullptr));
        double quality = 0.5;
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
        // The Vorbis encoder overruns its buffers when it is given many samples at once.
        constexpr std::ptrdiff_t kChunk = 4096;
        for (std::ptrdiff_t start = 0; start < std::ssize(clip.samples); start += kChunk) {
            const auto count = std::min(kChunk, std::ssize(clip.samples) - start);
            if (sf_write_float(file.get(), clip.samples.data() + start, count) != count)
                fail("cannot write {}: {}", temporary, sf_strerror(file.get()));
        }
    }
    std::filesystem::rename(temporary, path);
}

Clip readSound(const std::filesystem::path& path) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, CloseFile> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) fail("cannot read {}: {}", path.string(), sf_strerror(nullptr));
    std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
    frames.resize(static_cast<std::size_t>(sf_readf_float(file.get(), frames.data(), info.frames) * info.channels));
    Clip clip{.rate = info.samplerate};
    // Channels are interleaved and the first is kept: stereo gives samples 0, 2, 4 and so on.
    for (std::size_t i = 0; i < frames.size(); i += static_cast<std::size_t>(info.channels))
        clip.samples.push_back(frames[i]);
    return clip;
}

} // namespace mj::assets
