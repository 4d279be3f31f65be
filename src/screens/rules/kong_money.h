// Kong money that changes hands at once, wind for an open kong and rain for a concealed one: every seat concerned
// takes its new amount and, a moment later, shows the change over itself. Guangdong, Hebei and Changsha share it.
#pragma once

#include "engine/motion/timer.h"
#include "protocol/packets/play.h"

namespace mj {

class RoomController;

/// What a record does when the player who made the kong is not at the table.
enum class AbsentKongMaker {
    PayersStillPay, ///< the seated payers still take their amounts
    NothingHappens,
};

/// The change shows this long after the money was taken.
inline constexpr Millis kKongMoneyShowDelay = 1500ms;

/// Applies `record` to the seats of its users; users without a seat at the table are left out.
void onGfxyBd(RoomController& room, const GfxyBd& record, AbsentKongMaker absentMaker);

} // namespace mj
