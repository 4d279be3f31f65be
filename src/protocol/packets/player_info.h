// What the others at a table are told of a player, as the player's entry carries it.
#pragma once

#include "protocol/coins.h"

#include <optional>
#include <string>

namespace mj {

struct TablePlayerInfo {
    std::string nickName;
    int sex = 1;
    Coins money = 0;
    /// A player whose entry tells no level counts as one of the first.
    int level = 1;
    int winCount = 0;
    int loseCount = 0;
    int deuceCount = 0;
    std::string bimg;
    std::string simg;
    /// Told by the server only.
    std::optional<std::string> levelName;

    void json(auto& io) {
        io("nickName", nickName)("sex", sex)("money", money)("level", level)("winCount", winCount)(
            "loseCount", loseCount)("deuceCount", deuceCount)("bimg", bimg)("simg", simg)("levelName", levelName);
    }
    bool operator==(const TablePlayerInfo&) const = default;
};

} // namespace mj
