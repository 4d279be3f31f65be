// One rank board. The rank popup keeps one for each board.
#pragma once

#include "model/data_list.h"
#include "model/social/friend.h"

namespace mj {

class Rank : public PlayerCard {
public:
    Rank() : PlayerCard(Sex::Man) {}

    /// The place on the board.
    int rank = 0;
    int award = 0;
    /// The day's winnings.
    std::string winstr;
};

class RankData : public DataList<std::shared_ptr<Rank>> {
public:
    /// The board's edition; pages of different editions do not go together.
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
