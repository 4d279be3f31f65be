#include "standin/room/levels.h"

#include <algorithm>

namespace mj::standin {
namespace {

constexpr int kIdsPerGameType = 100;

// The ranges overlap, so that any coins from the lowest entry up have a level.
constexpr std::array kTiers{
    Level{{}, 1, "新手场", 100, 100, 2'000, 2'000, 80'000, 6},
    Level{{}, 2, "初级场", 300, 300, 30'000, 15'000, 300'000, 12},
    Level{{}, 3, "中级场", 1'000, 1'000, 100'000, 50'000, 1'500'000, 30},
    Level{{}, 4, "高级场", 3'000, 3'000, 500'000, 200'000, 6'000'000, 50},
    Level{{}, 5, "大师场", 10'000, 10'000, 2'000'000, 800'000, 2'100'000'000, 100},
};

} // namespace

const std::vector<Level>& levels() {
    static const std::vector<Level> all = [] {
        std::vector<Level> list;
        int firstId = 0;
        for (const GameType type : kGameTypes) {
            firstId += kIdsPerGameType;
            for (Level level : kTiers) {
                level.gameType = type;
                level.id += firstId;
                list.push_back(level);
            }
        }
        return list;
    }();
    return all;
}

const Level* findLevel(int id) {
    const auto found = std::ranges::find(levels(), id, &Level::id);
    return found == levels().end() ? nullptr : &*found;
}

const Level* levelFor(GameType type, Coins coins) {
    const Level* best = nullptr;
    for (const Level& level : levels()) {
        if (level.gameType == type && (!best || coins >= level.toEnter)) best = &level;
    }
    return best;
}

} // namespace mj::standin
