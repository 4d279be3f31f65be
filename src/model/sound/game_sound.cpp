/*
 * Turns sound names into file paths and hands them to the engine's Sound, with one player for
 * music and one for effects. The effect player notes in m_loaded each name that it preloads or
 * starts, and unloadAll and releaseVoices work from that set. A table's voice is loaded by
 * holdVoices, which first lets the previous one go.
 */
#include "model/sound/game_sound.h"

#include "engine/event_dispatcher.h"
#include "engine/sound.h"
#include "engine/system.h"
#include "model/settings/game_setting.h"
#include "model/sound/voices.h"

#include <fmt/core.h>

#include <utility>

namespace mj {
namespace {

/// On Windows a sound is not even started while its volume is off.
bool isSilenced(const Property<double>& volume) {
    return System::getPlatform() == kPlatformWin32 && volume.get() <= 0;
}

} // namespace

Global<GameMusic> kMusicPlayer;
Global<GameEffect> kEffectPlayer;

std::string GameSound::getPath(std::string_view name) {
    return fmt::format("ogg/{}.ogg", name);
}

double GameSound::getMaxVolume() const {
    return Sound::kMaxVolume;
}

void GameMusic::preload(std::string_view name) {
    if (!name.empty()) Sound::preloadMusic(getPath(name));
}

void GameMusic::play(std::string_view name, bool loop) {
    if (!name.empty() && !isSilenced(GameSetting::getInstance().musicVolume)) Sound::playMusic(getPath(name), loop);
}

void GameMusic::stop(bool unload) {
    Sound::stopMusic(unload);
}

void GameMusic::pause() {
    Sound::pauseMusic();
}

void GameMusic::resume() {
    Sound::resumeMusic();
}

bool GameMusic::isPlaying() const {
    return Sound::isMusicPlaying();
}

void GameMusic::setVolume(double volume) {
    Sound::setMusicVolume(volume);
}

double GameMusic::getVolume() const {
    return Sound::getMusicVolume();
}

GameEffect::GameEffect() {
    listen<ButtonClickSound>(m_listeners, [this] { play(Effects::AudioButtonClick); });
}

void GameEffect::preload(std::string_view name) {
    if (name.empty()) return;
    m_loaded.emplace(name);
    Sound::preloadEffect(getPath(name));
}

void GameEffect::preloadAll() {
    for (const std::string_view name : Effects::kAll) preload(name);
}

EffectId GameEffect::play(std::string_view name, bool loop) {
    if (name.empty() || isSilenced(GameSetting::getInstance().soundVolume)) return kNoEffect;
    // Noted here as well, so that a sound played without a preload is still found when voices or
    // all effects are unloaded. A silenced one has returned earlier and is not noted.
    m_loaded.emplace(name);
    return Sound::playEffect(getPath(name), loop);
}

void GameEffect::stop(EffectId effect) {
    Sound::stopEffect(effect);
}

// Leaves m_loaded alone: unloadAll and releaseVoices take the names out themselves, and erasing
// here would invalidate the iterator that releaseVoices is holding.
void GameEffect::unload(std::string_view name) {
    Sound::unloadEffect(getPath(name));
}

void GameEffect::unloadAll() {
    for (const std::string& name : std::exchange(m_loaded, {})) unload(name);
    m_heldVoice.reset();
}

void GameEffect::holdVoices(SoundType voice) {
    // Asking again for the held voice must not unload and reload all its recordings.
    if (m_heldVoice == voice) return;
    releaseVoices();
    for (const std::string& name : allVoices(voice)) preload(name);
    // Set last, since releaseVoices resets it.
    m_heldVoice = voice;
}

void GameEffect::releaseVoices() {
    for (auto name = m_loaded.begin(); name != m_loaded.end();) {
        // A slash marks a voice: "gdmj/woman21" is unloaded, "audio_win" stays.
        if (name->find('/') == std::string::npos) {
            ++name;
            continue;
        }
        unload(*name);
        name = m_loaded.erase(name);
    }
    m_heldVoice.reset();
}

void GameEffect::setVolume(double volume) {
    Sound::setEffectVolume(volume);
}

double GameEffect::getVolume() const {
    return Sound::getEffectVolume();
}

} // namespace mj
