#include "platform/sound/effect_stream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace mj {
namespace {

/// The file lies in memory: the decoder reads it through these.
struct Reading {
    const std::string* bytes = nullptr;
    std::size_t at = 0;
};

std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* source) {
    auto& reading = *static_cast<Reading*>(source);
    if (size == 0) return 0;
    const std::size_t taken = std::min(size * count, reading.bytes->size() - reading.at) / size * size;
    std::memcpy(into, reading.bytes->data() + reading.at, taken);
    reading.at += taken;
    return taken / size;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& reading = *static_cast<Reading*>(source);
    const auto size = static_cast<ogg_int64_t>(reading.bytes->size());
    const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reading.at) : size;
    if (from + offset < 0 || from + offset > size) return -1;
    reading.at = static_cast<std::size_t>(from + offset);
    return 0;
}

long tellBytes(void* source) {
    return static_cast<long>(static_cast<Reading*>(source)->at);
}

constexpr ov_callbacks kFromMemory{readBytes, seekBytes, nullptr, tellBytes};

/// Holes in the data are skipped, and a file that is all holes gives up after this many.
constexpr int kMaxReads = 64;

} // namespace

struct EffectStream::Decoder {
    Reading reading;
    OggVorbis_File file{};
    bool open = false;

    ~Decoder() {
        if (open) ov_clear(&file);
    }
};

bool EffectStream::canPlay(const std::string& bytes) {
    Reading reading{.bytes = &bytes};
    OggVorbis_File file{};
    if (ov_test_callbacks(&reading, &file, nullptr, 0, kFromMemory) != 0) return false;
    ov_clear(&file);
    return true;
}

EffectStream::EffectStream(EffectFile file, bool loop, AudioOutput output)
    : m_file(std::move(file)), m_loop(loop), m_output(output), m_decoder(std::make_unique<Decoder>()) {
    m_decoder->reading.bytes = m_file.get();
    m_decoder->open = ov_open_callbacks(&m_decoder->reading, &m_decoder->file, nullptr, 0, kFromMemory) == 0;
    const vorbis_info* info = m_decoder->open ? ov_info(&m_decoder->file, -1) : nullptr;
    if (!info || info->channels < 1 || info->rate < 1 || m_output.rate < 1 || m_output.channels < 1) {
        m_ended = true;
        return;
    }
    m_fileChannels = info->channels;
    m_channels = std::min(m_fileChannels, kMaxChannels);
    m_step = static_cast<double>(info->rate) / m_output.rate;
}

EffectStream::~EffectStream() = default;

bool EffectStream::mixInto(std::span<int> mix, int volume) {
    const auto channels = static_cast<std::size_t>(m_output.channels);
    for (std::size_t at = 0; !m_ended && at + channels <= mix.size(); at += channels) {
        while (m_phase >= 1) {
            if (!advance()) {
                m_ended = true;
                return false;
            }
            m_phase -= 1;
        }
        for (std::size_t channel = 0; channel < channels; ++channel) {
            const std::size_t from = channel % static_cast<std::size_t>(m_channels);
            const int value = m_before.at(from) + static_cast<int>((m_current.at(from) - m_before.at(from)) * m_phase);
            mix[at + channel] += value * volume / kFullVolume;
        }
        m_phase += m_step;
    }
    return !m_ended;
}

bool EffectStream::advance() {
    if (m_samplesUsed + m_fileChannels > m_samplesHeld && !refill()) return false;
    m_before = m_current;
    std::copy_n(m_samples.begin() + m_samplesUsed, m_channels, m_current.begin());
    m_samplesUsed += m_fileChannels;
    return true;
}

bool EffectStream::refill() {
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr int kSampleBytes = 2;
    constexpr int kSigned = 1;
    bool rewound = false;
    for (int read = 0; read < kMaxReads; ++read) {
        int section = 0;
        const long got = ov_read(&m_decoder->file, reinterpret_cast<char*>(m_samples.data()),
                                 static_cast<int>(sizeof(m_samples)), kBigEndian, kSampleBytes, kSigned, &section);
        if (got > 0) {
            m_samplesHeld = static_cast<int>(got / kSampleBytes);
            m_samplesUsed = 0;
            return m_samplesHeld >= m_fileChannels;
        }
        if (got == OV_HOLE) continue;
        // A looping effect starts again at its end, unless it has nothing to play at all.
        if (got != 0 || !m_loop || rewound || ov_pcm_seek(&m_decoder->file, 0) != 0) return false;
        rewound = true;
    }
    return false;
}

} // namespace mj
