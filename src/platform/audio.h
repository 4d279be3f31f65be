// The loudspeaker: one music channel and a pool of effects. Files are full paths, and volumes run from 0 to 1.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace mj {

/// Names one playing of an effect.
using EffectId = int;
inline constexpr EffectId kNoEffect = 0;

/// The operations that take a file answer false, or nothing, when it cannot be read.
class Audio {
public:
    virtual ~Audio() = default;

    virtual bool preloadMusic(const std::string& path) = 0;
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool unload) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(double volume) = 0;

    /// Effects are Ogg Vorbis files; music may be any file that SDL_mixer plays.
    virtual bool preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    /// `kNoEffect` when the file is fine but every channel is busy.
    virtual std::optional<EffectId> playEffect(const std::string& path, bool loop) = 0;
    /// An effect that has ended is ignored.
    virtual void stopEffect(EffectId effect) = 0;
    virtual void setEffectVolume(double volume) = 0;
};

enum class AudioDevice {
    Machine,
    /// SDL's dummy driver, which plays to nobody at the pace of a loudspeaker, where the machine has no device.
    MachineOrDummy,
    /// Plays nothing.
    None,
};

/// Without a device, everything succeeds and nothing is heard.
std::unique_ptr<Audio> openAudio(AudioDevice device = AudioDevice::Machine);
/// The files of the sound effects that the machine's audio holds in memory.
std::size_t soundBytes();
/// How many effects the machine's audio is playing.
int playingEffects();

} // namespace mj
