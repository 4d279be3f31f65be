// The player's record of one rule set: hands played, the largest win and the best hand won, as the server keeps it.
#pragma once

#include "protocol/coins.h"
#include "protocol/tile.h"

#include <optional>
#include <vector>

namespace mj {

/// A scoring pattern of the best hand: its id in the rule set's table of names, and what it scored.
struct BestPattern {
    int id = 0;
    int fan = 0;

    bool operator==(const BestPattern&) const = default;
};

/// The best hand's tiles and patterns.
struct BestHand {
    /// Each meld's tiles: four alike for a kong, three for a pung or a chow, one for a flower.
    std::vector<Tiles> iExtraCards;
    Tiles iHandCards;
    /// In the server's order.
    std::vector<BestPattern> fanXing;
};

struct BestRecord {
    int round = 0;
    Coins money = 0;
    int maxFan = 0;
    /// Only when the server could describe one.
    std::optional<BestHand> hand;
    /// Kongs, sets of four alike and wins, which the Sichuan rule sets list.
    int gangNum = 0;
    int genNum = 0;
    int huNum = 0;
};

} // namespace mj
