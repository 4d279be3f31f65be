// The packets that describe a whole hand, with the fields that all rule sets share.
#pragma once

#include "protocol/packets/snapshot.h"
#include "protocol/packets/stop_round.h"
#include "standin/play/seats.h"

namespace mj::standin {

StopRoundBd handEnd(const HandState& state, const Seats& seats, int playType);
StopGameBd gameEnd(const HandState& state, const Seats& seats);
/// The hand as `viewer` may see it.
ReconnSuccess snapshot(const HandState& state, const Seats& seats, ServerSeat viewer, const TableConfig& config);

} // namespace mj::standin
