// What the lobby and the friend rooms know about each rule set, and which of them are on offer.
#pragma once

#include "base/global.h"
#include "protocol/game_type.h"

#include <optional>
#include <set>
#include <string_view>

namespace mj {

/// The display name; empty for an unknown type.
std::string_view GameTypeNameTb(GameType type);
/// The word that a rule set's pictures are named by; empty for an unknown type.
std::string_view GameTagImageTb(GameType type);
/// The place in lists, from 1.
std::optional<int> GameTypeSortTb(GameType type);
/// The level of the type's friend rooms.
std::optional<int> FriendRoomLevel(GameType type);
/// The type whose friend rooms have this level; nothing for a coin level.
std::optional<GameType> gameTypeOfFriendRoomLevel(int level);

/// Whether this client can play a type.
constexpr bool LocalGameSupportStateMap(GameType type) {
    return isKnown(type);
}

/// The types on offer: all of them, until the list of room levels says otherwise.
extern Global<std::set<GameType>> GameSupportStateMap;

} // namespace mj
