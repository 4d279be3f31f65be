// The stakes at which each rule set is played.
#pragma once

#include "protocol/coins.h"
#include "protocol/game_type.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj::standin {

/// A rule set's coin levels are numbered from a hundred of its own; the last digit is the tier, from 1, and the tens
/// tell apart the ways in which a rule set may be played at each tier.
inline constexpr int kIdsPerGameType = 100;
inline constexpr int kIdsPerPlay = 10;
/// Props are numbered from 1.
inline constexpr int kPropCount = 8;

struct Level {
    GameType gameType{};
    int id = 0; ///< unique across the rule sets; the last digit chooses the lobby's picture
    std::string_view name;
    Coins stake = 0;
    Coins fee = 0; ///< for each hand
    Coins toEnter = 0;
    Coins toStay = 0;
    Coins ceiling = 0;
    int recommendedPrice = 0; ///< of the goods offered to a player who lacks coins
    /// For a rule set that is played in more than one way, the way that this level plays, and what players call it.
    std::optional<int> playType{};
    std::string_view playName{};

    int tier() const { return id % kIdsPerPlay; }
    /// What the lobby's card says of the level below the tier's own picture: the way it is played, or the tier.
    std::string_view tip() const { return playName.empty() ? name : playName; }
    /// The tier, and the way it is played where there is a choice.
    std::string title() const;
    Coins propPrice() const { return stake / 2; }
    Coins toThrowProps() const { return toStay + propPrice(); }
};

/// As the players call the rule set.
std::string_view gameName(GameType type);

/// Of each rule set, the lowest first.
const std::vector<Level>& levels();
const Level* findLevel(int id);
/// The friend rooms' levels, one a rule set. Their stake is the room master's choice.
const std::vector<Level>& friendLevels();
const Level* friendLevel(int id);

/// The highest level that these coins may enter, or else the lowest, played in the given way if one is asked for;
/// the first way of playing, where there are several. Null for unknown rules.
const Level* levelFor(GameType type, Coins coins, std::optional<int> playType = {});

} // namespace mj::standin
