// A loudspeaker that notes what it is asked to play.
#pragma once

#include "platform/audio.h"

#include <set>
#include <vector>

namespace mj {

/// Sounds are noted by their name below the sound folder, such as "ogg/audio_win.ogg".
class RecordingAudio final : public Audio {
public:
    /// When set, a file that is not on the disk cannot be played, which `Sound` logs as an error.
    bool requireFiles = false;

    /// In the order of playing; an effect's id is its place here, counted from 1.
    std::vector<std::string> effects;
    std::vector<EffectId> stoppedEffects;
    std::set<std::string> loadedEffects;
    /// Empty while there is none.
    std::string music;
    bool musicLoops = false;
    bool musicPaused = false;
    double musicVolume = 1;
    double effectVolume = 1;

    /// How many of the played effects have `part` in their name.
    int timesPlayed(std::string_view part) const;

    bool preloadMusic(const std::string& path) override { return isPlayable(path); }
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool /*unload*/) override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    bool isMusicPlaying() const override { return !music.empty() && !musicPaused; }
    void setMusicVolume(double volume) override { musicVolume = volume; }
    bool preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    std::optional<EffectId> playEffect(const std::string& path, bool loop) override;
    void stopEffect(EffectId effect) override { stoppedEffects.push_back(effect); }
    void setEffectVolume(double volume) override { effectVolume = volume; }

private:
    bool isPlayable(const std::string& path) const;
};

} // namespace mj
