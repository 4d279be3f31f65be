// What other screens ask of the lobby on the event bus.
#pragma once

#include "protocol/game_type.h"

namespace mj {

/// Shows the level page of the rule set.
struct EnterGameType {
    GameType gameType{};
};

/// A notice's link was touched: the lobby jumps where its type leads.
struct NoticeLinkType {
    int linkType = 0;
};

} // namespace mj
