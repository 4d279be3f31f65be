// An amount of the game's money.
#pragma once

#include <cstdint>
#include <limits>

namespace mj {

/// Signed, since a loss is negative. In a friend room the same fields carry points.
using Coins = std::int64_t;

/// The most coins that every packet carrying a player's balance can hold: the room's packets (the seats, a change of
/// coins, the table's configuration) carry it in 32 bits, though the web replies carry 64.
inline constexpr Coins kMostCoinsCarried = std::numeric_limits<std::int32_t>::max();
/// The most phone-fee vouchers that the client keeps, in 32 bits, though the web replies carry 64.
inline constexpr Coins kMostVouchersCarried = std::numeric_limits<std::int32_t>::max();

} // namespace mj
