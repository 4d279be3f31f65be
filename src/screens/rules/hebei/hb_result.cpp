/*
 * Adapts the common result popup to Hebei: a fallback fan entry, rows that split each seat's score
 * into up to three parts, and share texts made of the fan names alone.
 */
#include "screens/rules/hebei/hb_result.h"

#include <algorithm>

namespace mj {

FanSummary HebeiResultVariant::fans(const HandRecord& record, const SeatResult& shown) const {
    FanSummary out = ResultVariant::fans(record, shown);
    // Only the list gets the fallback; the total stays as the base class worked it out.
    if (out.entries.empty()) out.entries.push_back({"小胡", 1});
    return out;
}

std::vector<ResultRow> HebeiResultVariant::playerRows(const HandRecord& /*record*/, const ResultAnalysis& analysis,
                                                      const NickCut& nick) const {
    std::vector<ResultRow> rows;
    const auto sorted = byAmount(analysis.sorted);
    // One seat with all three parts narrows the columns of every row, so that they line up. Labels
    // then start at 160, 360 and 560; otherwise two at most are needed, at 220 and 520.
    const bool narrow = std::ranges::any_of(sorted, [](const SeatResult* seat) {
        return seat->result.iJichuFen != 0 && seat->result.iFanFen != 0 && seat->result.iGangFen != 0;
    });
    const float nickWidth = narrow ? 160 : 220;
    const float column = narrow ? 200 : 300;
    for (const SeatResult* seat : sorted) {
        ResultRow row{{nick(*seat, 9), 0}};
        float x = nickWidth;
        for (const auto& [label, score] :
             {std::pair{"基础", seat->result.iJichuFen}, std::pair{"牌型", seat->result.iFanFen},
              std::pair{"杠牌", seat->result.iGangFen}}) {
            // A zero part takes no column, so the next part moves left into its place.
            if (score == 0) continue;
            row.push_back({label, x});
            row.push_back({std::to_string(score), 5, true, true});
            x += column;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

ShareTexts HebeiResultVariant::shareFanTexts(const HandRecord& /*record*/, const SeatResult& /*shown*/,
                                             const FanSummary& fans) const {
    return fanNames(fans);
}

} // namespace mj
