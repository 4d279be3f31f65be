#include "platform/audio.h"

#include "base/files.h"
#include "base/log.h"
#include "platform/sound/effect_store.h"
#include "platform/sound/effect_stream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>
#include <vector>

namespace mj {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
/// Effects heard at once.
constexpr int kEffectChannels = 24;
/// A stopped effect is let go of by the mixer's thread a moment later: meanwhile another may take its place.
constexpr int kChannelSlots = kEffectChannels + 8;
constexpr int kForever = -1;
/// The files of effects that were played and not preloaded are let go of beyond this. A rule set's voices and every
/// effect of the game take some 2 MB.
constexpr std::size_t kPlayedFileBytes = std::size_t{4} << 20U;

/// The effects' files that the machine's audio holds.
std::size_t s_soundBytes = 0;
/// How many effects it plays.
std::atomic<int> s_playingEffects = 0;

/// SDL chooses its sample converters at their first use, without a guard: where two threads first use them at once, a
/// music decoder may find none ("No conversion from source format to float available") and the music stays silent.
/// Used here once, before any audio thread runs, they are chosen.
void chooseConverters() {
    SDL_AudioCVT conversion;
    SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, kStereo, kSampleRate, AUDIO_F32SYS, kStereo, kSampleRate);
}

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::optional<std::string> playableFile(const std::string& path) {
    std::optional<std::string> bytes = readFile(path);
    if (!bytes || !EffectStream::canPlay(*bytes)) return std::nullopt;
    return bytes;
}

/// Music is the mixer's. Effects are decoded from their files as they play, in the mixer's thread, and added to what
/// it has mixed: so a table holds the few kilobytes of each voice's file rather than its samples, and a sound starts
/// at once however long it was since it was last heard.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(bool withDevice) : m_files(kPlayedFileBytes, playableFile) {
        m_hasSubsystem = withDevice && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (m_hasSubsystem) chooseConverters();
        m_open = m_hasSubsystem && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (!withDevice) return;
        if (!m_open) {
            FwLog(std::string("Playing without sound: ") + SDL_GetError());
            return;
        }
        Uint16 format = 0;
        Mix_QuerySpec(&m_output.rate, &format, &m_output.channels);
        Mix_AllocateChannels(0);
        if (format == AUDIO_S16SYS) {
            Mix_SetPostMix(&MixerAudio::mixEffects, this);
        } else {
            FwLog("Playing without effects: the device does not take 16-bit samples");
        }
    }

    ~MixerAudio() override {
        m_music.reset();
        if (m_open) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (m_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        for (Channel& channel : m_channels)
            if (channel.state.load() == kPlaying) --s_playingEffects;
        s_soundBytes -= m_files.heldBytes();
    }

    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool hasDevice() const { return m_open; }

    bool preloadMusic(const std::string& path) override {
        // Music is streamed, so there is nothing to gain by holding a second piece.
        if (!m_open || MusicFile(Mix_LoadMUS(path.c_str()), Mix_FreeMusic) != nullptr) return true;
        FwLog("The mixer reads no " + path + ": " + Mix_GetError());
        return false;
    }

    bool playMusic(const std::string& path, bool loop) override {
        if (!m_open) return true;
        m_music.reset(Mix_LoadMUS(path.c_str()));
        if (m_music && Mix_PlayMusic(m_music.get(), loop ? kForever : 1) == 0) return true;
        FwLog("The mixer plays no " + path + ": " + Mix_GetError());
        return false;
    }

    void stopMusic(bool unload) override {
        if (m_open) Mix_HaltMusic();
        if (unload) m_music.reset();
    }

    void pauseMusic() override {
        if (m_open) Mix_PauseMusic();
    }

    void resumeMusic() override {
        if (m_open) Mix_ResumeMusic();
    }

    bool isMusicPlaying() const override { return m_open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

    void setMusicVolume(double volume) override {
        if (m_open) Mix_VolumeMusic(mixerVolume(volume));
    }

    bool preloadEffect(const std::string& path) override {
        if (!m_open) return true;
        const bool loaded = m_files.preload(path) != nullptr;
        countBytes();
        return loaded;
    }

    void unloadEffect(const std::string& path) override {
        m_files.unload(path);
        countBytes();
    }

    std::optional<EffectId> playEffect(const std::string& path, bool loop) override {
        if (!m_open) return kNoEffect;
        EffectFile file = m_files.play(path);
        countBytes();
        if (!file) return std::nullopt;
        Channel* idle = nullptr;
        int heard = 0;
        for (Channel& channel : m_channels) {
            int ended = kEnded;
            channel.state.compare_exchange_strong(ended, kIdle, std::memory_order_acquire);
            const int state = channel.state.load(std::memory_order_acquire);
            if (state == kPlaying && !channel.stopping.load()) ++heard;
            if (!idle && state == kIdle) idle = &channel;
        }
        if (!idle || heard >= kEffectChannels) return kNoEffect;
        // Made here, so that the mixer's thread only decodes, and the memory of its decoder is this thread's.
        idle->stream.emplace(std::move(file), loop, m_output, m_setups);
        idle->stopping.store(false);
        idle->effect = ++m_lastEffect;
        ++s_playingEffects;
        idle->state.store(kPlaying, std::memory_order_release);
        return idle->effect;
    }

    void stopEffect(EffectId effect) override {
        if (effect == kNoEffect) return;
        for (Channel& channel : m_channels)
            if (channel.effect == effect && channel.state.load() == kPlaying) channel.stopping.store(true);
    }

    void setEffectVolume(double volume) override { m_volume.store(mixerVolume(volume)); }

private:
    using MusicFile = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

    /// A channel is handed from this thread to the mixer's as it starts to play, and back once it has ended.
    enum State { kIdle, kPlaying, kEnded };
    struct Channel {
        std::atomic<int> state = kIdle;
        std::atomic<bool> stopping = false;
        /// This thread's alone.
        EffectId effect = kNoEffect;
        /// Made while idle, and let go of by the mixer's thread as it ends.
        std::optional<EffectStream> stream;
    };

    void countBytes() { s_soundBytes += m_files.heldBytes() - std::exchange(m_countedBytes, m_files.heldBytes()); }

    /// In the mixer's thread, with the music already mixed into `into`.
    static void mixEffects(void* self, Uint8* into, int length) {
        static_cast<MixerAudio*>(self)->mixEffects(
            std::span(reinterpret_cast<Sint16*>(into), static_cast<std::size_t>(length) / sizeof(Sint16)));
    }

    void mixEffects(std::span<Sint16> samples) {
        m_mix.assign(samples.size(), 0);
        const int volume = m_volume.load();
        bool mixed = false;
        for (Channel& channel : m_channels) {
            if (channel.state.load(std::memory_order_acquire) != kPlaying) continue;
            mixed = true;
            if (!channel.stopping.load() && channel.stream->mixInto(m_mix, volume)) continue;
            channel.stream.reset();
            --s_playingEffects;
            channel.state.store(kEnded, std::memory_order_release);
        }
        if (!mixed) return;
        for (std::size_t at = 0; at < samples.size(); ++at)
            samples[at] = static_cast<Sint16>(std::clamp(samples[at] + m_mix[at], -32768, 32767));
    }

    bool m_hasSubsystem = false;
    bool m_open = false;
    MusicFile m_music{nullptr, Mix_FreeMusic};
    EffectStore m_files;
    std::size_t m_countedBytes = 0;
    AudioOutput m_output;
    VorbisSetups m_setups;
    std::array<Channel, kChannelSlots> m_channels;
    std::atomic<int> m_volume = MIX_MAX_VOLUME;
    EffectId m_lastEffect = kNoEffect;
    /// The effects' sum before it is added to the music, in the mixer's thread.
    std::vector<int> m_mix = std::vector<int>(static_cast<std::size_t>(kBufferSamples) * kStereo * 4);
};

} // namespace

std::size_t soundBytes() {
    return s_soundBytes;
}

int playingEffects() {
    return s_playingEffects.load();
}

std::unique_ptr<Audio> openAudio(AudioDevice device) {
    if (device == AudioDevice::MachineOrDummy) {
        auto audio = std::make_unique<MixerAudio>(true);
        if (audio->hasDevice()) return audio;
        audio.reset();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    return std::make_unique<MixerAudio>(device != AudioDevice::None);
}

} // namespace mj
