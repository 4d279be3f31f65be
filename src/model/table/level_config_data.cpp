/*
 * Answers questions about the table levels from one list of rows: which row fits a level or a
 * purse, and which game types to offer. Where a caller leaves out the money, type or level, the
 * player's coins or the current room's settings stand in.
 */
#include "model/table/level_config_data.h"

#include "model/game_types.h"
#include "model/model_rows.h"
#include "model/player/user_data.h"
#include "model/settings/deployment.h"
#include "model/settings/game_config.h"
#include "model/table/room_config.h"

namespace mj {

Global<LevelConfigData> MyLevelConfigData;
const bool kLevelConfigDataModel = modelRow(MyLevelConfigData);

std::optional<LevelConfig> LevelConfigData::getLevelConfig(GameType type, int level) const {
    return findBy([](const LevelConfig& row) { return std::pair(row.gameType, row.level); }, std::pair(type, level));
}

std::vector<LevelConfig> LevelConfigData::getRoomConfigByGameType(GameType type) const {
    std::vector<LevelConfig> rows = getData();
    std::erase_if(rows, [type](const LevelConfig& row) { return row.gameType != type; });
    return rows;
}

std::optional<LevelConfig> LevelConfigData::getSuggestLevelConfigVarMoney(std::optional<Coins> money,
                                                                          std::optional<GameType> type) const {
    const Coins coins = money.value_or(MyUserData->money.get());
    std::optional<LevelConfig> best;
    for (const LevelConfig& row : getRoomConfigByGameType(type.value_or(G_RoomCfg->gameType.get()))) {
        // Both bounds are inclusive. Of the rows that fit, the one with the highest entry
        // requirement wins: 5000 coins fit 1000 to 10000 and 3000 to 20000, and the second is
        // chosen. On a tie the earlier row stays.
        const bool fits = row.require <= coins && coins <= row.uppermost;
        if (fits && (!best || row.require > best->require)) best = row;
    }
    return best;
}

std::optional<LevelConfig> LevelConfigData::rowOfLevel(std::optional<int> level) const {
    // Matches on the level alone, whatever the game type.
    return findBy(&LevelConfig::level, level.value_or(G_RoomCfg->level.get()));
}

std::optional<Fen> LevelConfigData::getPamountByLevel(std::optional<int> level) const {
    // The count matters even when the level is known, because the argument of value_or, and with
    // it back(), is evaluated each time. An unknown level takes the last row's amount.
    if (!init.get() || count() == 0) return std::nullopt;
    return rowOfLevel(level).value_or(getData().back()).recommend;
}

std::optional<GameType> LevelConfigData::getGameTypeByLevel(std::optional<int> level) const {
    if (!init.get()) return std::nullopt;
    const auto row = rowOfLevel(level);
    // An unknown level gives the first game type, so an empty result means that the list is not
    // loaded yet.
    return row ? row->gameType : kFirstGameType;
}

bool LevelConfigData::isSupportGameType(GameType type) const {
    return findBy(&LevelConfig::gameType, type).has_value();
}

std::set<GameType> LevelConfigData::getSupportConfig() const {
    std::set<GameType> types;
    for (const LevelConfig& row : getData()) {
        if (LocalGameSupportStateMap(row.gameType)) types.insert(row.gameType);
    }
    return types;
}

std::vector<GameType> LevelConfigData::getSupportGameTypeTb() const {
    std::set<GameType> offered = getSupportConfig();
    // Without a usable row, the types of GameSupportStateMap are offered instead.
    if (offered.empty()) offered = *GameSupportStateMap;

    const auto forced = Deployment::getInstance().ForceSuggestGameType;
    const auto suggested = GameConfig::getInstance().suggestGameType;
    std::vector<GameType> types(offered.begin(), offered.end());
    // False sorts before true, so the forced type comes first, then the suggested one, then the
    // rest by GameTypeSortTb.
    std::ranges::sort(
        types, {}, [&](GameType type) { return std::tuple(type != forced, type != suggested, GameTypeSortTb(type)); });
    return types;
}

} // namespace mj
