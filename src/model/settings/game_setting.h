// The player's settings for sound and vibration, which the settings popups save when they close.
#pragma once

#include "base/global.h"
#include "base/property.h"
#include "model/constants.h"
#include "model/sound/sound_type.h"
#include "protocol/game_type.h"

#include <string>

namespace mj {

class GameSetting : public Singleton<GameSetting> {
public:
    static constexpr double kDefaultVolume = 0.5;

    Property<double> soundVolume{kDefaultVolume};
    Property<double> musicVolume{kDefaultVolume};
    /// When the player's turn is about to run out.
    Property<bool> vibrate{true};
    /// The voice in use.
    Property<SoundType> soundType{SoundType::Common};
    /// The voices chosen for each rule set.
    Property<SoundType> gbSoundType{SoundType::Common};
    Property<SoundType> gdSoundType{SoundType::Common};
    Property<SoundType> shSoundType{SoundType::Common};
    Property<SoundType> hbSoundType{SoundType::Common};
    Property<SoundType> whSoundType{SoundType::Common};
    Property<SoundType> csSoundType{SoundType::Common};
    Property<SoundType> scSoundType{SoundType::Common};

    // Not stored
    /// A popup covers the whole lobby.
    Property<bool> isSecondScene{false};
    /// The account signed in elsewhere, so no reconnect is tried until a connection has succeeded.
    Property<bool> disableReconn{false};
    Property<std::string> roomBgFile{"room/table.png"};

    /// A dialect whose pack is not on the device gives way to Mandarin.
    void load();
    void save() const;

    /// The choice for a rule set; for an unknown one, the voice in use.
    Property<SoundType>& soundTypeOf(GameType type);

private:
    Timestamp m_updateTime = 0;
};

} // namespace mj
