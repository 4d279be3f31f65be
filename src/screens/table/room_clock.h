// The turn clock at the table's centre, as the room starts and stops it. It reports its end back to the room.
#pragma once

#include "protocol/seat.h"
#include "ui/widgets/node.h"

#include <chrono>
#include <optional>

namespace mj {

/// What a countdown is waiting for.
enum class ClockKind {
    DealCard = 1,
    OutCard = 2, ///< a seat must discard
    Operate = 3, ///< offers are being decided
    TimeOut = 4, ///< the server has not moved on
    TimeOutEnd = 5,
    Observer = 6, ///< looking at the dealt tiles
    SwapCard = 7,
};

/// A countdown that runs out calls `onTimerClockEnd` of the room one second after 0, and `onTimerClockOver` a second
/// later.
class RoomClock : public Node {
public:
    /// Lights `seat`.
    virtual void play(LocalSeat seat, std::chrono::seconds time, ClockKind kind) = 0;
    /// Lights no seat.
    virtual void playWait(std::chrono::seconds time, ClockKind kind) = 0;
    /// Hides the clock.
    virtual void stop() = 0;
    /// No warning for the rest of the running countdown.
    virtual void clearAlarm() = 0;
    /// Turns the winds so that East lies at `east`.
    virtual void setSeatInfo(LocalSeat east) = 0;
};

} // namespace mj
