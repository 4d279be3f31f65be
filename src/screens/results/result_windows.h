// The hand records that the result popups' samples are made of, which tests and the gallery make too.
#pragma once

#include "protocol/coins.h"
#include "protocol/game_type.h"
#include "protocol/seat.h"

#include <array>
#include <memory>

namespace mj {

struct HandRecord;
struct SeatResult;

/// A hand's record of four players, by local seat: the signed-in player at the first, the others as users 1002 to
/// 1004, each with its change of money, as a win when it is more than 0, and its nick. What the winners held and
/// scored is the caller's to add.
std::shared_ptr<HandRecord> fourSeatRecord(GameType type, int endType, const std::array<Coins, 4>& amounts,
                                           const std::array<const char*, 4>& nicks);
/// The entry of a record's seat.
SeatResult& seatOf(HandRecord& record, LocalSeat seat);

} // namespace mj
