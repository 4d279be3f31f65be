// One playing of a sound effect, decoded from its Ogg Vorbis file a little at a time as the loudspeaker asks for it.
#pragma once

#include "platform/sound/effect_store.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace mj {

/// What the loudspeaker plays: frames per second, and the samples of a frame.
struct AudioOutput {
    int rate = 44100;
    int channels = 2;
};

struct VorbisSetup;

/// The decoding tables of the files played, which files made with the same encoder's settings share: some 100 kB
/// each, built once rather than for every playing. A few are kept when no file plays with them.
class VorbisSetups {
public:
    static constexpr std::size_t kKept = 4;

    VorbisSetups();
    ~VorbisSetups();
    VorbisSetups(const VorbisSetups&) = delete;
    VorbisSetups& operator=(const VorbisSetups&) = delete;

    /// The tables of a file whose first three packets, the identification, the comments and the setup, are these;
    /// nothing when they are not a Vorbis file's.
    std::shared_ptr<VorbisSetup> find(const std::array<std::string, 3>& headers);
    std::size_t size() const { return m_setups.size(); }

private:
    /// The most recently used last.
    std::vector<std::shared_ptr<VorbisSetup>> m_setups;
};

/// Brings the file to the output's rate, by straight lines between its frames, and to its channels: a mono file is
/// heard on every one, and a file of more channels than the output gives each channel of the output its own.
class EffectStream {
public:
    static constexpr int kMaxChannels = 8;
    /// Volumes run from 0 to this, as the mixer's do.
    static constexpr int kFullVolume = 128;

    EffectStream(EffectFile file, bool loop, AudioOutput output, VorbisSetups& setups);
    ~EffectStream();
    EffectStream(const EffectStream&) = delete;
    EffectStream& operator=(const EffectStream&) = delete;

    /// Whether a file can be decoded so; reads only its headers.
    static bool canPlay(const std::string& bytes);

    /// Adds the next frames, as many as `mix` holds, scaled by `volume`, to its interleaved samples. False once the
    /// effect has ended, when what is left of `mix` is not added to; an effect that loops ends only when its file is
    /// broken.
    bool mixInto(std::span<int> mix, int volume);

private:
    struct Decoder;

    /// Moves on to the next frame of the file; false at its end.
    bool advance();
    bool refill();

    EffectFile m_file;
    bool m_loop;
    AudioOutput m_output;
    std::unique_ptr<Decoder> m_decoder;
    /// Those of the file's channels that are heard.
    int m_channels = 1;
    /// The file's frames for each of the output's.
    double m_step = 1;
    /// Where the output stands between the frame before and the current one, from 0 to 1.
    double m_phase = 1;
    std::array<int, kMaxChannels> m_before{};
    std::array<int, kMaxChannels> m_current{};
    /// Decoded samples of the heard channels, interleaved, and how far they have been used.
    std::array<std::int16_t, 4096> m_samples{};
    int m_samplesHeld = 0;
    int m_samplesUsed = 0;
    bool m_ended = false;
};

} // namespace mj
