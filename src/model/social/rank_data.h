// The rank boards: a row of a board, and one board. The rank popup keeps one board for each, for as long as it is open.
#pragma once

#include "model/data_list.h"
#include "model/social/friend.h"

#include <array>

namespace mj {

/// The three boards, by the type that the server knows them by.
enum class RankBoard { Peak = 1, Record = 2, Wealth = 3 };

constexpr auto enumValues(RankBoard) {
    return std::array{RankBoard::Peak, RankBoard::Record, RankBoard::Wealth};
}

/// A row of a board as the server sends it.
struct RankEntry {
    UserId id;
    std::string level;
    std::string nick;
    int sex = 1;
    std::string simg;
    std::string bimg;
    /// The place, from 1; 0 for a player without one.
    int rank = 0;
    Coins winstr = 0;
    std::string playstr;
    Coins money = 0;
    std::string title;
    std::string winpro;
    int award = 0;
};

class Rank : public PlayerCard {
public:
    Rank() : PlayerCard(Sex::Man) {}

    /// The place on the board.
    int rank = 0;
    int award = 0;
    /// The day's winnings.
    Coins winstr = 0;

    /// Takes what the server sent; the player's card fills in the rest later.
    void take(const RankEntry& entry);
};

class RankData : public DataList<std::shared_ptr<Rank>> {
public:
    /// The board's period; pages of different periods do not go together. Empty until the first reply.
    std::string hours;
    /// Above 0 while there are more pages.
    int next = 0;
    /// The player's own row.
    std::shared_ptr<Rank> info = std::make_shared<Rank>();

    void clear() {
        DataList::clear();
        hours.clear();
        next = 0;
    }
};

} // namespace mj
