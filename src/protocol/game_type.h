// The eight rule sets, under the ids that the server knows them by, and their play types.
#pragma once

#include "base/enum_from.h"

#include <array>

namespace mj {

/// An id from outside may be none of these: ask `isKnown`.
enum class GameType {
    CSMJ = 4,    ///< Changsha
    SHMJ = 5,    ///< Shanghai
    GBMJ = 9,    ///< Guobiao
    HBMJ = 10,   ///< Hebei
    GDMJ = 22,   ///< Guangdong
    WHMJ = 25,   ///< Wuhan
    SCXZMJ = 27, ///< Sichuan, blood-battle
    SCXLMJ = 28, ///< Sichuan, blood-flow
};

inline constexpr std::array kGameTypes{GameType::GBMJ, GameType::GDMJ, GameType::SHMJ,   GameType::HBMJ,
                                       GameType::WHMJ, GameType::CSMJ, GameType::SCXZMJ, GameType::SCXLMJ};

constexpr const auto& enumValues(GameType) {
    return kGameTypes;
}

constexpr bool isKnown(GameType type) {
    for (const GameType known : kGameTypes) {
        if (known == type) return true;
    }
    return false;
}

constexpr bool isSichuan(GameType type) {
    return type == GameType::SCXZMJ || type == GameType::SCXLMJ;
}

/// A play type is a plain number whose meaning depends on the rule set. Guangdong compares it whole.
namespace GdmjPlayType {
inline constexpr int JPH = 0; ///< chicken hu: several players may win on one tile
inline constexpr int TDH = 1; ///< push-down hu: one winner, who may buy horses
} // namespace GdmjPlayType

/// Sichuan's play type is a set of these bits.
namespace ScmjPlayType {
inline constexpr int XueLiu = 0x1;  ///< a winner plays on
inline constexpr int DingQue = 0x2; ///< everyone gives up a suit
inline constexpr int Huan3 = 0x4;   ///< three tiles are swapped before play
} // namespace ScmjPlayType

} // namespace mj
