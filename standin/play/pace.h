// How long things take at a table.
#pragma once

#include "base/time.h"

namespace mj::standin {

// Told to the client, whose clock counts them down.
inline constexpr auto kOutTime = 15s;
inline constexpr auto kOpTime = 10s;
inline constexpr auto kObserveTime = 2s;
/// The client's clock shows 0 for this long.
inline constexpr Millis kGraceTime = 1s;

// What the client needs to show things.
inline constexpr Millis kDealTime = 5200ms;
inline constexpr Millis kFlowerTime = 800ms;
inline constexpr Millis kDiscardTime = 450ms;
inline constexpr Millis kMeldTime = 700ms;
inline constexpr Millis kWinTime = 2s;

struct Pause {
    Millis shortest;
    Millis longest;
};

// How long the server takes over a move of its own.
inline constexpr Pause kTurnPause{700ms, 1500ms};
inline constexpr Pause kClaimPause{kDiscardTime, 900ms};

} // namespace mj::standin
