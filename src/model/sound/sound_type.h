// The voices that call out tiles and melds, and the dialect that a rule set offers.
#pragma once

#include "base/enum_from.h"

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

/// The voice that a table offers besides Mandarin, by its rule set's row. The player's choice is
/// `GameSetting::soundTypeOf`.
struct Dialect {
    SoundType voice = SoundType::Common;
    std::string_view label;
};

} // namespace mj
