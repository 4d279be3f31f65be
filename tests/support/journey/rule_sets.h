// The rule sets that a whole game against the stand-in can be played in.
#pragma once

#include "protocol/game_type.h"

#include <vector>

namespace mj {

namespace standin {
class Server;
}

/// Every rule set that both the stand-in plays and the game has a table for, in the order of `kGameTypes`.
std::vector<GameType> playedRuleSets(standin::Server& server);

} // namespace mj
