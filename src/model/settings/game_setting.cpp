#include "model/settings/game_setting.h"

#include "engine/dict.h"
#include "model/game_types.h"
#include "model/model_host.h"

namespace mj {
namespace {

constexpr char kDictName[] = "gameSetting";

struct VoiceChoice {
    std::string_view key;
    Property<SoundType> GameSetting::*field;
    /// The pack without which the choice is Mandarin.
    std::optional<SoundType> pack;
};

constexpr VoiceChoice kVoiceChoices[] = {
    {"gbSoundType", &GameSetting::gbSoundType, SoundType::GDMJ},
    {"gdSoundType", &GameSetting::gdSoundType, SoundType::GDMJ},
    {"shSoundType", &GameSetting::shSoundType, SoundType::SHMJ},
    {"scSoundType", &GameSetting::scSoundType, SoundType::SCMJ},
    {"hbSoundType", &GameSetting::hbSoundType, std::nullopt},
    {"whSoundType", &GameSetting::whSoundType, std::nullopt},
    {"csSoundType", &GameSetting::csSoundType, std::nullopt},
};

SoundType storedVoice(const Dict& dict, std::string_view key) {
    return enumFrom(dict.getInt(key, static_cast<int>(SoundType::Common)), SoundType::Common);
}

} // namespace

void GameSetting::load() {
    Dict dict(kDictName);
    dict.load();
    m_updateTime = dict.getInt64("updateTime");
    soundVolume.set(dict.getDouble("soundVolume", kDefaultVolume));
    musicVolume.set(dict.getDouble("musicVolume", kDefaultVolume));
    vibrate.set(dict.getBoolean("vibrate", true));

    SoundType inUse = storedVoice(dict, "soundType");
    for (const VoiceChoice& choice : kVoiceChoices) {
        const bool present = choice.pack && modelHost().hasVoicePack(*choice.pack);
        (this->*choice.field).set(present ? storedVoice(dict, choice.key) : SoundType::Common);
        if (!present && inUse == choice.pack) inUse = SoundType::Common;
    }
    soundType.set(inUse);
}

void GameSetting::save() const {
    Dict dict(kDictName);
    dict.load();
    dict.setInt("updateTime", m_updateTime);
    dict.setDouble("soundVolume", soundVolume.get());
    dict.setDouble("musicVolume", musicVolume.get());
    dict.setBoolean("vibrate", vibrate.get());
    dict.setInt("soundType", static_cast<int>(soundType.get()));
    for (const VoiceChoice& choice : kVoiceChoices)
        dict.setInt(choice.key, static_cast<int>((this->*choice.field).get()));
    dict.save();
}

Property<SoundType>& GameSetting::soundTypeOf(GameType type) {
    const std::string_view key = ruleSetRow(type).voiceKey;
    for (const VoiceChoice& choice : kVoiceChoices)
        if (!key.empty() && choice.key == key) return this->*choice.field;
    return soundType;
}

} // namespace mj
