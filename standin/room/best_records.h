// What a finished hand adds to each player's record of the rule set: one more hand, perhaps a larger win, and the
// best hand won so far.
#pragma once

#include "protocol/game_type.h"
#include "standin/accounts.h"
#include "standin/play/hand_state.h"

namespace mj::standin {

/// Counts the hand that `state` ended for the player at `seat`. `gain` is a coin win when `countsCoins`; a friend
/// room's score is no coin.
void recordBest(Account& account, GameType type, const HandState& state, ServerSeat seat, bool countsCoins);

/// The best of the seat's wins in the hand as the client reads it, and that win's score; nothing without a win.
std::optional<std::pair<std::string, int>> describeBestWin(const HandState& state, ServerSeat seat);

} // namespace mj::standin
