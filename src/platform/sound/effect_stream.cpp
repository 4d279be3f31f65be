/*
 * Plays an Ogg Vorbis file from memory, decoding it piece by piece and adding it to a mix.
 * OggPackets cuts the bytes into packets, and VorbisSetups turns the first three into a decoder
 * setup that like files share. From then on the mixer sets the pace: mixInto steps through the
 * output frames, advance moves to the next source frame, and refill decodes more when the samples
 * run out. Once m_ended is set, by a failed start or by the end of the sound, mixInto adds nothing
 * more.
 */
#include "platform/sound/effect_stream.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mj {
namespace {

constexpr int kHeaders = 3;
/// How much of the file is handed to the page reader at a time.
constexpr std::size_t kFeed = 4096;
/// Holes in the data are skipped, and a file that is all holes gives up after this many.
constexpr int kMaxHoles = 64;

/// The packets of the first logical stream of an Ogg file in memory.
class OggPackets {
public:
    explicit OggPackets(const std::string& bytes) : m_bytes(bytes) { ogg_sync_init(&m_sync); }

    ~OggPackets() {
        if (m_streamOpen) ogg_stream_clear(&m_stream);
        ogg_sync_clear(&m_sync);
    }

    OggPackets(const OggPackets&) = delete;
    OggPackets& operator=(const OggPackets&) = delete;

    /// The next packet, good until the next call; false at the end of the file.
    bool next(ogg_packet& packet) {
        // Only holes count towards the limit. Packets are drained before another page is taken,
        // and pages before more bytes are fed.
        for (int holes = 0; holes < kMaxHoles;) {
            if (m_streamOpen) {
                const int got = ogg_stream_packetout(&m_stream, &packet);
                if (got == 1) return true;
                if (got < 0) {
                    ++holes;
                    continue;
                }
            }
            ogg_page page;
            const int paged = ogg_sync_pageout(&m_sync, &page);
            if (paged == 1) {
                // The first page found decides which stream is played. It stays open through
                // rewind, so the same one is read again.
                if (!m_streamOpen) m_streamOpen = ogg_stream_init(&m_stream, ogg_page_serialno(&page)) == 0;
                // The pages of any other stream are passed over.
                if (m_streamOpen) ogg_stream_pagein(&m_stream, &page);
                continue;
            }
            if (paged < 0) {
                ++holes;
                continue;
            }
            if (m_fed == m_bytes.size()) return false;
            const std::size_t fed = std::min(kFeed, m_bytes.size() - m_fed);
            char* buffer = ogg_sync_buffer(&m_sync, static_cast<long>(fed));
            if (!buffer) return false;
            std::memcpy(buffer, m_bytes.data() + m_fed, fed);
            ogg_sync_wrote(&m_sync, static_cast<long>(fed));
            m_fed += fed;
        }
        return false;
    }

    /// Back to the first packet.
    void rewind() {
        ogg_sync_reset(&m_sync);
        if (m_streamOpen) ogg_stream_reset(&m_stream);
        m_fed = 0;
    }

    /// The three header packets, copied; false when the file has fewer packets.
    bool headers(std::array<std::string, kHeaders>& into) {
        ogg_packet packet;
        for (std::string& header : into) {
            if (!next(packet)) return false;
            // Copied, since the packet's memory belongs to the stream and is reused by the
            // following calls of next.
            header.assign(reinterpret_cast<const char*>(packet.packet), static_cast<std::size_t>(packet.bytes));
        }
        return true;
    }

private:
    // Not a copy, so the string must outlive this object; EffectStream sees to that by holding
    // m_file.
    const std::string& m_bytes;
    std::size_t m_fed = 0;
    ogg_sync_state m_sync{};
    ogg_stream_state m_stream{};
    bool m_streamOpen = false;
};

/// Reads the headers into `info`; false when they are not a Vorbis file's.
bool readHeaders(const std::array<std::string, kHeaders>& headers, vorbis_info& info) {
    // The caller initialises info and clears it, even when this fails; only the comment is owned
    // here.
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    bool read = true;
    for (int index = 0; read && index < kHeaders; ++index) {
        const std::string& header = headers.at(static_cast<std::size_t>(index));
        // Only the first packet is flagged as the start of the stream, without which libvorbis
        // refuses the identification header.
        ogg_packet packet{.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(header.data())),
                          .bytes = static_cast<long>(header.size()),
                          .b_o_s = index == 0 ? 1 : 0,
                          .e_o_s = 0,
                          .granulepos = 0,
                          .packetno = index};
        read = vorbis_synthesis_headerin(&info, &comment, &packet) == 0;
    }
    vorbis_comment_clear(&comment);
    return read && info.channels > 0 && info.rate > 0;
}

std::int16_t sampleOf(float value) {
    // Decoded values may pass full scale: 1.5 would come to 49151, which does not fit 16 bits, and
    // is held at 32767.
    return static_cast<std::int16_t>(std::clamp(std::lround(value * 32767.f), -32768L, 32767L));
}

} // namespace

struct VorbisSetup {
    /// The identification and setup packets, by which files are found alike.
    std::string made;
    vorbis_info info{};

    VorbisSetup() { vorbis_info_init(&info); }
    ~VorbisSetup() { vorbis_info_clear(&info); }
    VorbisSetup(const VorbisSetup&) = delete;
    VorbisSetup& operator=(const VorbisSetup&) = delete;
};

VorbisSetups::VorbisSetups() = default;
VorbisSetups::~VorbisSetups() = default;

std::shared_ptr<VorbisSetup> VorbisSetups::find(const std::array<std::string, 3>& headers) {
    // The comment packet, headers[1], is left out, so files that differ only in their tags share a
    // setup.
    const std::string made = headers[0] + headers[2];
    const auto known = std::ranges::find_if(m_setups, [&](const auto& setup) { return setup->made == made; });
    if (known != m_setups.end()) {
        // Moves the setup found to the back, which keeps the list in order from the least to the
        // most recently used.
        std::rotate(known, known + 1, m_setups.end());
        return m_setups.back();
    }
    auto setup = std::make_shared<VorbisSetup>();
    if (!readHeaders(headers, setup->info)) return nullptr;
    setup->made = made;
    // The local share brings the new setup's count to two, so the loop below cannot drop it. When
    // all the others are in use as well, the list stays longer than kKept.
    m_setups.push_back(setup);
    // Those that nothing plays with go, the least recently used first.
    for (auto unused = m_setups.begin(); m_setups.size() > kKept && unused != m_setups.end();)
        unused = unused->use_count() == 1 ? m_setups.erase(unused) : unused + 1;
    return setup;
}

struct EffectStream::Decoder {
    explicit Decoder(const std::string& bytes) : packets(bytes) {}

    // The block goes before the state it was made for. The share of the setup is released only
    // after this body, as dsp points to the setup's info.
    ~Decoder() {
        if (blockOpen) vorbis_block_clear(&block);
        if (dspOpen) vorbis_dsp_clear(&dsp);
    }

    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    OggPackets packets;
    std::shared_ptr<VorbisSetup> setup;
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    bool dspOpen = false;
    bool blockOpen = false;
};

bool EffectStream::canPlay(const std::string& bytes) {
    OggPackets packets(bytes);
    std::array<std::string, kHeaders> headers;
    vorbis_info info;
    vorbis_info_init(&info);
    // Only the headers are tried, so damage in the audio packets does not show here.
    const bool playable = packets.headers(headers) && readHeaders(headers, info);
    vorbis_info_clear(&info);
    return playable;
}

EffectStream::EffectStream(EffectFile file, bool loop, AudioOutput output, VorbisSetups& setups)
    : m_file(std::move(file)), m_loop(loop), m_output(output), m_decoder(std::make_unique<Decoder>(*m_file)) {
    Decoder& decoder = *m_decoder;
    std::array<std::string, kHeaders> headers;
    if (decoder.packets.headers(headers)) decoder.setup = setups.find(headers);
    // Without a setup or a usable output, the stream starts out ended and mixInto leaves the mix
    // alone.
    m_ended = !decoder.setup || m_output.rate < 1 || m_output.channels < 1;
    if (m_ended) return;
    vorbis_info& info = decoder.setup->info;
    decoder.dspOpen = vorbis_synthesis_init(&decoder.dsp, &info) == 0;
    decoder.blockOpen = decoder.dspOpen && vorbis_block_init(&decoder.dsp, &decoder.block) == 0;
    m_ended = !decoder.blockOpen;
    m_channels = std::min(info.channels, kMaxChannels);
    // Source frames per output frame: 22050 Hz into 44100 Hz gives 0.5, so a source frame lasts
    // for two output frames.
    m_step = static_cast<double>(info.rate) / m_output.rate;
}

EffectStream::~EffectStream() = default;

bool EffectStream::mixInto(std::span<int> mix, int volume) {
    const auto channels = static_cast<std::size_t>(m_output.channels);
    for (std::size_t at = 0; !m_ended && at + channels <= mix.size(); at += channels) {
        // The phase is the place between m_before and m_current. With a step above 1, this may
        // pass over several source frames for one output frame.
        while (m_phase >= 1) {
            if (!advance()) {
                m_ended = true;
                return false;
            }
            m_phase -= 1;
        }
        for (std::size_t channel = 0; channel < channels; ++channel) {
            // A mono file goes to all output channels; with two source channels, a third output
            // channel takes the first again.
            const std::size_t from = channel % static_cast<std::size_t>(m_channels);
            // Interpolates linearly: 100 before, 200 now and a phase of 0.25 give 125.
            const int value = m_before.at(from) + static_cast<int>((m_current.at(from) - m_before.at(from)) * m_phase);
            // Added to what is there, so that several sounds can share the mix; the sum is not
            // clamped here.
            mix[at + channel] += value * volume / kFullVolume;
        }
        m_phase += m_step;
    }
    return !m_ended;
}

bool EffectStream::advance() {
    if (m_samplesUsed + m_channels > m_samplesHeld && !refill()) return false;
    m_before = m_current;
    std::copy_n(m_samples.begin() + m_samplesUsed, m_channels, m_current.begin());
    m_samplesUsed += m_channels;
    return true;
}

bool EffectStream::refill() {
    Decoder& decoder = *m_decoder;
    bool rewound = false;
    float** pcm = nullptr;
    int frames = 0;
    // Feeds packets until frames are ready, as the first audio packet after a start gives none. A
    // packet that fails to decode is passed over.
    while ((frames = vorbis_synthesis_pcmout(&decoder.dsp, &pcm)) == 0) {
        ogg_packet packet;
        if (decoder.packets.next(packet)) {
            if (vorbis_synthesis(&decoder.block, &packet) == 0) vorbis_synthesis_blockin(&decoder.dsp, &decoder.block);
            continue;
        }
        // A looping effect starts again at its end, unless it has nothing to play at all.
        if (!m_loop || rewound) return false;
        rewound = true;
        decoder.packets.rewind();
        std::array<std::string, kHeaders> headers;
        // The headers are no audio and have to be read past again, and the decoder must forget the
        // end of the sound before it starts over.
        if (!decoder.packets.headers(headers) || vorbis_synthesis_restart(&decoder.dsp) != 0) return false;
    }
    // Takes whole frames only: room for 8 samples at 3 channels gives 2 frames. What does not fit
    // stays in the decoder for the next refill, as vorbis_synthesis_read is told only of the
    // frames taken.
    const int taken = std::min(frames, static_cast<int>(m_samples.size()) / m_channels);
    for (int frame = 0; frame < taken; ++frame)
        for (int channel = 0; channel < m_channels; ++channel)
            m_samples.at(static_cast<std::size_t>(frame * m_channels + channel)) = sampleOf(pcm[channel][frame]);
    vorbis_synthesis_read(&decoder.dsp, taken);
    m_samplesHeld = taken * m_channels;
    m_samplesUsed = 0;
    return true;
}

} // namespace mj
