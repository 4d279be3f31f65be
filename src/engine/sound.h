// Plays music and effects by file name, such as "ogg/audio_win.ogg".
#pragma once

#include "base/global.h"
#include "platform/audio.h"

#include <set>
#include <string>

namespace mj {

/// Dispatched when a button's click is to be heard. The effect player answers it.
struct ButtonClickSound {};

/// A file is looked for among the downloads, in `System::getStorageAudioPath`, and then among the built sounds. One
/// that cannot be played is logged once.
class Sound : public Singleton<Sound> {
public:
    static constexpr double kMaxVolume = 1;

    explicit Sound(Audio& audio);
    ~Sound();

    static void preloadMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop = false);
    static void stopMusic(bool unload = false) { audio().stopMusic(unload); }
    static void pauseMusic() { audio().pauseMusic(); }
    static void resumeMusic() { audio().resumeMusic(); }
    static bool isMusicPlaying() { return audio().isMusicPlaying(); }
    static double getMusicVolume() { return getInstance().m_musicVolume; }
    static double getMusicMaxVolume() { return kMaxVolume; }
    static void setMusicVolume(double volume);

    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file) { audio().unloadEffect(pathOf(file)); }
    static EffectId playEffect(const std::string& file, bool loop = false);
    static void stopEffect(EffectId effect = kNoEffect) { audio().stopEffect(effect); }
    static double getEffectVolume() { return getInstance().m_effectVolume; }
    static double getEffectMaxVolume() { return kMaxVolume; }
    static void setEffectVolume(double volume);

    /// Where a file, or a voice pack's folder such as "ogg/gdmj", lies; nothing when it is not on this machine.
    static std::optional<std::string> getAudioFullPath(const std::string& file);

private:
    static Audio& audio() { return getInstance().m_audio; }
    static std::string pathOf(const std::string& file);
    static void reportMissing(const std::string& file);

    Audio& m_audio;
    double m_musicVolume = kMaxVolume;
    double m_effectVolume = kMaxVolume;
    std::set<std::string> m_missing;
};

} // namespace mj
