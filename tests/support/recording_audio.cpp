/*
 * Plays nothing: it records names and flags that a test can read, and reports success for each
 * file it counts as playable. A file that is refused leaves the record as it was.
 */
#include "support/recording_audio.h"

#include "base/files.h"
#include "engine/system.h"

#include <algorithm>

namespace mj {
namespace {

std::string nameOf(const std::string& path) {
    // A path under neither folder is noted in full.
    for (const std::string& folder : {assetDirectory() + "/sounds/", System::getStorageAudioPath()})
        if (path.starts_with(folder)) return path.substr(folder.size());
    return path;
}

} // namespace

int RecordingAudio::timesPlayed(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(effects, [&](const std::string& name) { return name.find(part) != std::string::npos; }));
}

bool RecordingAudio::playMusic(const std::string& path, bool loop) {
    if (!isPlayable(path)) return false;
    music = nameOf(path);
    musicLoops = loop;
    musicPaused = false;
    return true;
}

bool RecordingAudio::preloadEffect(const std::string& path) {
    if (!isPlayable(path)) return false;
    loadedEffects.insert(nameOf(path));
    return true;
}

void RecordingAudio::unloadEffect(const std::string& path) {
    loadedEffects.erase(nameOf(path));
}

std::optional<EffectId> RecordingAudio::playEffect(const std::string& path, bool /*loop*/) {
    // Playing loads the effect too, so it stays in `loadedEffects` until `unloadEffect`.
    if (!preloadEffect(path)) return std::nullopt;
    effects.push_back(nameOf(path));
    return static_cast<EffectId>(effects.size());
}

bool RecordingAudio::isPlayable(const std::string& path) const {
    // The disk is asked only when `requireFiles` is set; otherwise a path to nothing plays as
    // well.
    return !requireFiles || System::getFileSize(path).has_value();
}

} // namespace mj
