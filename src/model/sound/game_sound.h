// The game's two players, which take the names of sound_names.h and voices.h. The empty name plays nothing.
#pragma once

#include "base/global.h"
#include "model/sound/sound_names.h"
#include "model/sound/sound_type.h"
#include "platform/audio.h"

#include <optional>
#include <set>
#include <string>

namespace mj {

/// Volumes run from 0 to 1.
class GameSound {
public:
    GameSound() = default;
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;
    virtual ~GameSound() = default;

    /// The file of a name, such as "ogg/audio_win.ogg".
    static std::string getPath(std::string_view name);

    virtual void preload(std::string_view name) = 0;
    virtual void setVolume(double volume) = 0;
    virtual double getVolume() const = 0;
    double getMaxVolume() const;
};

class GameMusic final : public GameSound {
public:
    ~GameMusic() override { stop(true); }

    void preload(std::string_view name) override;
    void play(std::string_view name, bool loop = false);
    void stop(bool unload = false);
    void pause();
    void resume();
    bool isPlaying() const;

    void setVolume(double volume) override;
    double getVolume() const override;
};

class GameEffect final : public GameSound {
public:
    /// Plays the clicks of buttons from now on.
    GameEffect();
    ~GameEffect() override { unloadAll(); }

    void preload(std::string_view name) override;
    /// Every effect, but no voice.
    void preloadAll();
    EffectId play(std::string_view name, bool loop = false);
    void stop(EffectId effect = kNoEffect);
    void unload(std::string_view name);
    void unloadAll();
    /// Holds every recording of `voice`, which a table plays, and lets go of those of any other voice. Voices are the
    /// names that lie in a folder, such as "gdmj/woman21".
    void holdVoices(SoundType voice);
    /// Lets go of every voice played or preloaded so far, as a table is left.
    void releaseVoices();

    void setVolume(double volume) override;
    double getVolume() const override;

private:
    std::set<std::string> m_loaded;
    std::optional<SoundType> m_heldVoice;
    Scope m_listeners;
};

extern Global<GameMusic> kMusicPlayer;
extern Global<GameEffect> kEffectPlayer;

} // namespace mj
