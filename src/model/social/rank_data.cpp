/*
 * Copies one server row into an existing Rank, writing id, place, award and winnings before the
 * properties, whose watchers may read them.
 */
#include "model/social/rank_data.h"

namespace mj {

void Rank::take(const RankEntry& entry) {
    id = entry.id;
    rank = entry.rank;
    award = entry.award;
    winstr = entry.winstr;
    nick.set(entry.nick);
    level.set(entry.level);
    title.set(entry.title);
    money.set(entry.money);
    playstr.set(entry.playstr);
    winpro.set(entry.winpro);
    simg = entry.simg;
    bimg = entry.bimg;
    setSex(sexOf(entry.sex));
}

} // namespace mj
