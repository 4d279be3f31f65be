// The voices that call out tiles and melds, and the dialect that each rule set offers.
#pragma once

#include "base/enum_from.h"
#include "protocol/game_type.h"

#include <optional>
#include <string_view>

namespace mj {

/// The values are stored in the settings.
enum class SoundType {
    Common = 1, ///< Mandarin, always on the device
    GBMJ = 2,   ///< silent: Guobiao tables offer Cantonese
    GDMJ = 3,   ///< Cantonese, a download
    SHMJ = 4,   ///< Shanghainese, a download
    HBMJ = 5,   ///< this and the next two speak Mandarin
    WHMJ = 6,
    CSMJ = 7,
    SCMJ = 8, ///< Sichuanese, a download
};

constexpr auto enumValues(SoundType) {
    return enumsFromTo<SoundType::Common, SoundType::SCMJ>();
}

/// The voice that a table offers besides Mandarin. The player's choice is `GameSetting::soundTypeOf`.
struct Dialect {
    SoundType voice = SoundType::Common;
    std::string_view label;
};

constexpr std::optional<Dialect> RoomSoundMap(GameType type) {
    switch (type) {
    case GameType::GBMJ:
    case GameType::GDMJ: return Dialect{SoundType::GDMJ, "广东话"};
    case GameType::SHMJ: return Dialect{SoundType::SHMJ, "上海话"};
    case GameType::HBMJ: return Dialect{SoundType::Common, "河北话"};
    case GameType::WHMJ: return Dialect{SoundType::Common, "武汉话"};
    case GameType::CSMJ: return Dialect{SoundType::Common, "长沙话"};
    case GameType::SCXZMJ:
    case GameType::SCXLMJ: return Dialect{SoundType::SCMJ, "四川话"};
    }
    return std::nullopt;
}

} // namespace mj
