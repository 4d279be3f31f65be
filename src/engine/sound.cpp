/*
 * Static calls reach the one `Sound` object, which turns file names into paths, hands them to the
 * audio device and keeps both volumes. A download hides a built sound of the same name.
 */
#include "engine/sound.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/system.h"

#include <algorithm>
#include <filesystem>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("Sound");

std::string builtPathOf(const std::string& file) {
    return assetDirectory() + "/sounds/" + file;
}

// Limits to 0 through `kMaxVolume`: 1.5 gives 1 and -0.2 gives 0. A NaN fails the comparison and
// gives 0 as well.
double validVolume(double volume) {
    return volume > 0 ? std::min(volume, Sound::kMaxVolume) : 0;
}

} // namespace

Sound::Sound(Audio& audio) : m_audio(audio) {
    m_audio.setMusicVolume(m_musicVolume);
    m_audio.setEffectVolume(m_effectVolume);
}

Sound::~Sound() {
    m_audio.stopMusic(true);
}

void Sound::preloadMusic(const std::string& file) {
    if (!audio().preloadMusic(pathOf(file))) reportMissing(file);
}

void Sound::playMusic(const std::string& file, bool loop) {
    if (!audio().playMusic(pathOf(file), loop)) reportMissing(file);
}

void Sound::setMusicVolume(double volume) {
    // The limited value is stored too, so `getMusicVolume` tells what was applied, not what was
    // asked.
    audio().setMusicVolume(getInstance().m_musicVolume = validVolume(volume));
}

void Sound::preloadEffect(const std::string& file) {
    if (!audio().preloadEffect(pathOf(file))) reportMissing(file);
}

EffectId Sound::playEffect(const std::string& file, bool loop) {
    const auto effect = audio().playEffect(pathOf(file), loop);
    if (!effect) reportMissing(file);
    return effect.value_or(kNoEffect);
}

void Sound::setEffectVolume(double volume) {
    audio().setEffectVolume(getInstance().m_effectVolume = validVolume(volume));
}

std::optional<std::string> Sound::getAudioFullPath(const std::string& file) {
    // With an error code `exists` does not throw on a failed lookup; such a path counts as
    // missing.
    std::error_code error;
    for (const std::string& path : {System::getStorageAudioPath() + file, builtPathOf(file)})
        if (std::filesystem::exists(path, error)) return path;
    return std::nullopt;
}

std::string Sound::pathOf(const std::string& file) {
    // A file found nowhere still gets its built path, and the device's refusal then leads to
    // `reportMissing`.
    return getAudioFullPath(file).value_or(builtPathOf(file));
}

void Sound::reportMissing(const std::string& file) {
    // `insert` tells whether the name is new, which limits the log to one line a file.
    if (getInstance().m_missing.insert(file).second) logger.printError("cannot play {}", file);
}

} // namespace mj
