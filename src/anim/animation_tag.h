// The names by which the animation manager plays its shared animations.
#pragma once

#include <cstdint>

namespace mj {

/// Equal values are one tag by two names; `RoomStart` to `RoomEnd` is the room's range.
enum class AnimationTag : std::int32_t {
    RoomStart = 2,
    ShaiZi = 2,
    Operate = 3,
    AnimFade = 4,
    RoomEnd = 4,
    AnimShake = 21,
    AnimTemplate = 22,
    /// Root animations only.
    BoxAwardAnim = 23,
    ZhaNiaoAnim = 24,
    AnimSCCha = 25,
    /// A chat face beside a seat.
    ChatFace = 26,
    /// Coins from one seat's head to another's.
    CoinFly = 27,
    /// Guangdong's winner draws horses.
    BuyHorseAnim = 28,
};

} // namespace mj
