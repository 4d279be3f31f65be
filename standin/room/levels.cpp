/*
 * Builds the tables of coin levels and friend-room levels and looks levels up by id or by a
 * player's coins. Both lists are made once, on first use, and stay unchanged, so pointers to their
 * levels remain valid while the program runs.
 */
#include "standin/room/levels.h"

#include <algorithm>
#include <array>

namespace mj::standin {
namespace {

// The ranges overlap, so that any coins from the lowest entry up have a level.
constexpr std::array kTiers{
    Level{{}, 1, "新手场", 100, 100, 2'000, 2'000, 80'000, 6},
    Level{{}, 2, "初级场", 300, 300, 30'000, 15'000, 300'000, 12},
    Level{{}, 3, "中级场", 1'000, 1'000, 100'000, 50'000, 1'500'000, 30},
    Level{{}, 4, "高级场", 3'000, 3'000, 500'000, 200'000, 6'000'000, 50},
    Level{{}, 5, "大师场", 10'000, 10'000, 2'000'000, 800'000, 2'100'000'000, 100},
};

/// Guangdong is played push-down, where only a drawn tile wins and the winner buys horses, or as chicken hu.
struct Play {
    // Copied to the play type of each level made for this way of playing.
    int type;
    std::string_view name;
};
// The position here becomes the tens digit of the level ids, so reordering the entries would
// change the ids of existing levels.
constexpr std::array kGuangdongPlays{Play{GdmjPlayType::TDH, "推倒胡·买马"}, Play{GdmjPlayType::JPH, "鸡胡"}};

} // namespace

// Gives 新手场 alone where there is one way to play, and 新手场·鸡胡 where there are two.
std::string Level::title() const {
    return playName.empty() ? std::string(name) : std::string(name) + "·" + std::string(playName);
}

std::string_view gameName(GameType type) {
    switch (type) {
    case GameType::GBMJ: return "国标麻将";
    case GameType::GDMJ: return "广东麻将";
    case GameType::SHMJ: return "上海麻将";
    case GameType::HBMJ: return "河北麻将";
    case GameType::WHMJ: return "武汉麻将";
    case GameType::CSMJ: return "长沙麻将";
    case GameType::SCXZMJ: return "血战到底";
    case GameType::SCXLMJ: return "血流成河";
    }
    // Reached only by a value that is none of the cases above.
    return "麻将";
}

const std::vector<Level>& levels() {
    static const std::vector<Level> all = [] {
        std::vector<Level> list;
        int firstId = 0;
        for (const GameType type : kGameTypes) {
            // Raised before use, so the first rule set starts at 100 and the order of kGameTypes
            // decides each one's hundred.
            firstId += kIdsPerGameType;
            const auto add = [&](int playIndex, std::optional<Play> play) {
                for (Level level : kTiers) {
                    level.gameType = type;
                    // The copied tier already holds its digit as the id. For the second rule set,
                    // second way of playing and third tier this gives 3 + 200 + 10 = 213.
                    level.id += firstId + playIndex * kIdsPerPlay;
                    if (play) {
                        level.playType = play->type;
                        level.playName = play->name;
                    }
                    list.push_back(level);
                }
            };
            if (type != GameType::GDMJ) {
                add(0, std::nullopt);
                continue;
            }
            for (std::size_t index = 0; index < kGuangdongPlays.size(); ++index)
                add(static_cast<int>(index), kGuangdongPlays[index]);
        }
        return list;
    }();
    return all;
}

// The ids end in 80 or 81, apart from the coin levels, whose last two digits run from 01 to 15.
// The stake of 1 only fills the field until Rooms::openFriendRoom sets the chosen one on a copy.
const std::vector<Level>& friendLevels() {
    // Each hand's fee, which the master pays for the whole series.
    constexpr Coins kFeePerHand = 200;
    static const std::vector<Level> all = [] {
        constexpr std::array<std::pair<GameType, int>, 8> kIds{{{GameType::GBMJ, 180},
                                                                {GameType::GDMJ, 280},
                                                                {GameType::SHMJ, 380},
                                                                {GameType::HBMJ, 480},
                                                                {GameType::WHMJ, 580},
                                                                {GameType::CSMJ, 680},
                                                                {GameType::SCXZMJ, 780},
                                                                {GameType::SCXLMJ, 781}}};
        std::vector<Level> list;
        for (const auto& [type, id] : kIds)
            list.push_back(Level{type, id, "好友房", 1, kFeePerHand, 0, 0, 2'100'000'000, 6});
        return list;
    }();
    return all;
}

const Level* friendLevel(int id) {
    const auto found = std::ranges::find(friendLevels(), id, &Level::id);
    return found == friendLevels().end() ? nullptr : &*found;
}

const Level* findLevel(int id) {
    const auto found = std::ranges::find(levels(), id, &Level::id);
    return found == levels().end() ? nullptr : &*found;
}

// With 40,000 coins the second tier is chosen, as it asks 30,000 and the third 100,000. With 500
// coins the first tier comes back although it asks 2,000, so callers must still check that the
// player can pay. The ceiling plays no part.
const Level* levelFor(GameType type, Coins coins, std::optional<int> playType) {
    const Level* best = nullptr;
    for (const Level& level : levels()) {
        if (level.gameType != type || (playType && level.playType != playType)) continue;
        // The first match is taken whatever it costs. The strict comparison then keeps the earlier
        // of two levels with the same entry, which is how the first way of playing wins.
        if (!best || (coins >= level.toEnter && level.toEnter > best->toEnter)) best = &level;
    }
    return best;
}

} // namespace mj::standin
