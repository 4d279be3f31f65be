// What other screens ask of the lobby on the event bus.
#pragma once

#include "base/json.h"
#include "protocol/game_type.h"

namespace mj {

/// Shows the level page of the rule set.
struct EnterGameType {
    GameType gameType{};
};

/// A notice's link was touched: the lobby jumps where its type leads. The type is a number or a numeric text as the
/// server sent it.
struct NoticeLinkType {
    Json linkType;
};

} // namespace mj
