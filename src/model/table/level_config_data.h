// The stake classes that the coin tables of each rule set are divided into.
#pragma once

#include "base/global.h"
#include "model/constants.h"
#include "model/data_list.h"
#include "model/economy/fen.h"
#include "protocol/coins.h"
#include "protocol/game_type.h"

#include <set>
#include <string>

namespace mj {

struct LevelConfig {
    GameType gameType{};
    int level = 0;
    Fen recommend;       ///< the price of the goods offered to a player who lacks coins here
    Coins require = 0;   ///< to enter
    Coins xzrequire = 0; ///< to play on
    Coins uppermost = 0; ///< the most that a player may enter with
    Coins di = 0;        ///< the stake
    std::string name;
};

/// An argument that is left out is the current table's, or the player's coins.
class LevelConfigData : public DataList<LevelConfig> {
public:
    Timestamp time = 0;

    std::optional<LevelConfig> getLevelConfig(GameType type, int level) const;
    std::vector<LevelConfig> getRoomConfigByGameType(GameType type) const;
    /// The most demanding level that can be entered with these coins.
    std::optional<LevelConfig> getSuggestLevelConfigVarMoney(std::optional<Coins> money = {},
                                                             std::optional<GameType> type = {}) const;
    /// An unlisted level gets the last row's price.
    std::optional<Fen> getPamountByLevel(std::optional<int> level = {}) const;
    /// An unlisted level counts as Guobiao.
    std::optional<GameType> getGameTypeByLevel(std::optional<int> level = {}) const;

    bool isSupportGameType(GameType type) const;
    /// The listed types that this client can play.
    std::set<GameType> getSupportConfig() const;
    /// The types to offer, the suggested ones first.
    std::vector<GameType> getSupportGameTypeTb() const;

private:
    std::optional<LevelConfig> rowOfLevel(std::optional<int> level) const;
};

extern Global<LevelConfigData> MyLevelConfigData;

} // namespace mj
