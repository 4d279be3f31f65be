/*
 * Overrides the common popup's choices for Changsha: which seat is shown, which patterns are named
 * and which rows are listed.
 */
#include "screens/rules/changsha/cs_result.h"

#include <algorithm>
#include <utility>

namespace mj {

void ChangshaResultVariant::pickWinner(const HandRecord& /*record*/, ResultAnalysis& analysis) const {
    // With no seats, max_element would return the end iterator, which must not be dereferenced;
    // winPlayer stays as it was.
    if (analysis.sorted.empty()) return;
    // Kong money can bring another player level with the winner: of equal gains, the one who won is shown.
    analysis.winPlayer = *std::ranges::max_element(analysis.sorted, {}, [](const SeatResult* seat) {
        // Pairs compare the money first and the hu second: {960, true} beats {960, false}, but
        // {970, false} beats both.
        return std::pair{seat->result.iTurnMoney, isHu(*seat)};
    });
}

FanSummary ChangshaResultVariant::fans(const HandRecord& record, const SeatResult& shown) const {
    FanSummary out = ResultVariant::fans(record, shown);
    if (out.entries.empty()) out.entries.push_back({"小胡", 1});
    return out;
}

std::vector<ResultRow> ChangshaResultVariant::playerRows(const HandRecord& record, const ResultAnalysis& analysis,
                                                         const NickCut& nick) const {
    std::vector<ResultRow> rows;
    const std::optional<BirdCatch>& bird = record.iResult.bird;
    for (const SeatResult* seat : byAmount(analysis.sorted)) {
        ResultRow row{{nick(*seat, 9), 0},
                      {huTypeName(seat->result.iHuType), 220},
                      {amountText(seat->result.iTurnMoney), 5, true, true}};
        // The mark needs a hit as well as a matching user, so a missed catch marks nobody even if
        // it names one.
        if (bird && bird->iZhaNiaoStatus && bird->iZhaNiaoUid == seat->result.iUserId) row.push_back({"中鸟", 520});
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace mj
