// What the friend-room records show, worked out apart from the views.
#pragma once

#include "model/friend_room/bill_data.h"

#include <optional>
#include <string>
#include <utility>

namespace mj::friend_room {

/// The score sheet draws at most this many rounds, whatever a record claims.
inline constexpr int kMaxSheetRounds = 64;

/// The rule set's name and its option, as a record's row shows them.
std::pair<std::string, std::string> recordTexts(const FriendRoomBillInfo& bill);
/// "+15", "0", "-3"; empty for a score that is missing.
std::string scoreText(std::optional<Coins> score);
/// The rows of the sheet below the nicks and totals.
int sheetRounds(const FriendRoomBillInfo& bill);
/// "2026-12-29" and "15:40", in local time.
std::pair<std::string, std::string> recordTime(Timestamp time);

} // namespace mj::friend_room
