// An amount of the game's money.
#pragma once

#include <cstdint>

namespace mj {

/// Signed, since a loss is negative. In a friend room the same fields carry points.
using Coins = std::int64_t;

} // namespace mj
