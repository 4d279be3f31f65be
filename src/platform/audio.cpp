#include "platform/audio.h"

#include "base/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>

namespace mj {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

/// The samples of the effects that the mixers hold.
std::size_t s_soundBytes = 0;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class MixerAudio final : public Audio {
public:
    MixerAudio() {
        m_hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        m_open = m_hasSubsystem && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (m_open)
            Mix_AllocateChannels(kEffectChannels);
        else
            FwLog(std::string("Playing without sound: ") + SDL_GetError());
    }

    ~MixerAudio() override {
        m_music.reset();
        for (const auto& [path, effect] : m_effects) s_soundBytes -= effect->alen;
        m_effects.clear();
        if (m_open) {
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (m_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool preloadMusic(const std::string& path) override {
        // Music is streamed, so there is nothing to gain by holding a second piece.
        return !m_open || MusicFile(Mix_LoadMUS(path.c_str()), Mix_FreeMusic) != nullptr;
    }

    bool playMusic(const std::string& path, bool loop) override {
        if (!m_open) return true;
        m_music.reset(Mix_LoadMUS(path.c_str()));
        return m_music && Mix_PlayMusic(m_music.get(), loop ? kForever : 1) == 0;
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

    bool preloadEffect(const std::string& path) override { return !m_open || loadEffect(path) != nullptr; }

    void unloadEffect(const std::string& path) override {
        if (const auto known = m_effects.find(path); known != m_effects.end()) {
            s_soundBytes -= known->second->alen;
            m_effects.erase(known);
        }
    }

    std::optional<EffectId> playEffect(const std::string& path, bool loop) override {
        if (!m_open) return kNoEffect;
        Mix_Chunk* samples = loadEffect(path);
        if (!samples) return std::nullopt;
        const int channel = Mix_PlayChannel(kAnyChannel, samples, loop ? kForever : 0);
        if (channel < 0) return kNoEffect;
        return m_lastOnChannel.at(channel) = ++m_lastEffect;
    }

    void stopEffect(EffectId effect) override {
        if (effect == kNoEffect) return;
        for (int channel = 0; channel < kEffectChannels; ++channel)
            if (m_lastOnChannel.at(channel) == effect) Mix_HaltChannel(channel);
    }

    void setEffectVolume(double volume) override {
        if (m_open) Mix_Volume(kAnyChannel, mixerVolume(volume));
    }

private:
    using MusicFile = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
    using EffectFile = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* loadEffect(const std::string& path) {
        if (const auto known = m_effects.find(path); known != m_effects.end()) return known->second.get();
        // Left to close the stream itself, the mixer leaks it when it does not know the format.
        SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
        if (!stream) return nullptr;
        EffectFile file(Mix_LoadWAV_RW(stream, SDL_FALSE), Mix_FreeChunk);
        SDL_RWclose(stream);
        if (!file) return nullptr;
        s_soundBytes += file->alen;
        return m_effects.emplace(path, std::move(file)).first->second.get();
    }

    bool m_hasSubsystem = false;
    bool m_open = false;
    MusicFile m_music{nullptr, Mix_FreeMusic};
    std::map<std::string, EffectFile> m_effects;
    std::array<EffectId, kEffectChannels> m_lastOnChannel{};
    EffectId m_lastEffect = kNoEffect;
};

} // namespace

std::size_t soundBytes() {
    return s_soundBytes;
}

std::unique_ptr<Audio> openAudio() {
    return std::make_unique<MixerAudio>();
}

} // namespace mj
