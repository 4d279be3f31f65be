// What each rule set calls its scoring patterns.
#pragma once

#include "protocol/game_type.h"

#include <map>
#include <string>

namespace mj::standin {

/// By pattern id.
std::map<int, std::string> patternNames(GameType type);

} // namespace mj::standin
