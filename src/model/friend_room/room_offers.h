// What the friend-room screen offers to open: one offer per rule set that the server's configuration names, and the
// request that the player's choices make of it.
#pragma once

#include "protocol/coins.h"
#include "protocol/game_type.h"
#include "protocol/packets/room_entry.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mj {

/// The keys under which the creation screen keeps what has been chosen.
enum class ChooseType { CT_PLAYTYPE_1 = 1, CT_PLAYTYPE_2 = 2, CT_GAME_LEVEL = 3, CT_GAME_ROUND = 4 };

/// One choice of a row: its number and the server's label for it.
struct RoomChoice {
    int value = 0;
    std::string key;
};

struct FriendRoomOffer {
    int gameLevel = 0;
    GameType gameType{};
    std::string gameName;
    Coins money = 0; ///< for each round
    int basePoint = 1;
    std::vector<RoomChoice> gameRoundList;
    /// The choices of the first and second option chooser.
    std::array<std::vector<RoomChoice>, 2> extra;
};

/// One level of the server's configuration, each object keyed by a number written as text.
struct RoomConfigLevel {
    Coins money = 0;
    std::vector<std::pair<std::string, std::string>> basepoint;
    std::vector<std::pair<std::string, std::string>> roundnum;
    std::vector<std::pair<std::string, std::string>> playtype;
    std::vector<std::pair<std::string, std::string>> playtype2;
    void json(auto& io) {
        io("money", money)("basepoint", basepoint)("roundnum", roundnum)("playtype", playtype)("playtype2", playtype2);
    }
};

/// Sorted by value; a key that is not a number is left out.
std::vector<RoomChoice> roomChoices(const std::vector<std::pair<std::string, std::string>>& members);
/// Levels that name no rule set, or that are not numbers, are left out; the rest come by ascending level.
std::vector<FriendRoomOffer> friendRoomOffers(const std::vector<std::pair<std::string, RoomConfigLevel>>& levels);

/// How many option choosers a rule set shows, with their titles.
std::vector<std::string> chooserTitles(GameType type);

/// What the player has chosen on the creation screen.
struct RoomChoices {
    std::map<ChooseType, int> values;
    bool dingQue = false;
    bool huan3 = false;
};

/// The request, without who sends it. Null when nothing is chosen.
std::optional<FriendCreateRoomReq> createRoomRequest(const FriendRoomOffer& offer, const RoomChoices& chosen);

} // namespace mj
