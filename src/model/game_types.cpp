#include "model/game_types.h"

namespace mj {
namespace {

struct Row {
    GameType type;
    std::string_view name;
    std::string_view artTag;
    std::optional<int> listPlace;
    std::optional<int> friendRoomLevel;
};

constexpr Row kRows[] = {
    {GameType::SCXZMJ, "血战到底", "scxzmj", 1, 780}, {GameType::SCXLMJ, "血流成河", "scxlmj", 2, 781},
    {GameType::GBMJ, "国标麻将", "gbmj", 3, 180},     {GameType::GDMJ, "广东麻将", "gdmj", 4, 280},
    {GameType::HBMJ, "河北麻将", "hbmj", 5, 480},     {GameType::WHMJ, "武汉麻将", "whmj", 6, 580},
    {GameType::SHMJ, "上海麻将", "shmj", 7, 380},     {GameType::CSMJ, "长沙麻将", "csmj", 8, 680},
};

Row rowOf(GameType type) {
    for (const Row& row : kRows) {
        if (row.type == type) return row;
    }
    return {};
}

} // namespace

Global<std::set<GameType>> GameSupportStateMap;

std::string_view GameTypeNameTb(GameType type) {
    return rowOf(type).name;
}

std::string_view GameTagImageTb(GameType type) {
    return rowOf(type).artTag;
}

std::optional<int> GameTypeSortTb(GameType type) {
    return rowOf(type).listPlace;
}

std::optional<int> FriendRoomLevel(GameType type) {
    return rowOf(type).friendRoomLevel;
}

std::optional<GameType> gameTypeOfFriendRoomLevel(int level) {
    for (const Row& row : kRows) {
        if (row.friendRoomLevel == level) return row.type;
    }
    return std::nullopt;
}

} // namespace mj
