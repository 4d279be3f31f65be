/*
 * Picks whose patterns the popup shows, lays out a row of text cells for each player and adds the
 * kai-bao state to the shared texts.
 */
#include "screens/rules/shanghai/sh_result.h"

namespace mj {

void ShanghaiResultVariant::pickWinner(const HandRecord& /*record*/, ResultAnalysis& analysis) const {
    const auto hasFans = [](const SeatResult& seat) { return !seat.result.iFansTb.empty(); };
    analysis.winPlayer =
        analysis.myInfo && hasFans(*analysis.myInfo) ? analysis.myInfo : firstOf(analysis.sorted, hasFans);
}

std::vector<ResultRow> ShanghaiResultVariant::playerRows(const HandRecord& record, const ResultAnalysis& analysis,
                                                         const NickCut& nick) const {
    std::vector<ResultRow> rows;
    for (const SeatResult* seat : byAmount(analysis.sorted)) {
        ResultRow row{{nick(*seat, 9), 0}};
        bool first = true;
        float gap = 0;
        // A partner missing from the record is skipped and leaves first true, so the 承包 label
        // appears only once a partner is really found.
        for (const UserId partner : seat->result.iCbUsers) {
            const auto found = record.players.find(partner);
            if (found == record.players.end()) continue;
            if (first) row.push_back({"承包", 220});
            row.push_back({nick(found->second, 9), first ? 10.0F : 5.0F, true});
            first = false;
            gap = 100;
        }
        // Partners start at index 2, after the name and the label. With three of them the row has
        // 5 cells, so cells 2 and 3 get a comma and 4 does not. This has to run before the hu type
        // and the amount are added, or the last partner would get one too.
        for (std::size_t i = 2; i + 1 < row.size(); ++i) row[i].text += ",";
        row.push_back({huTypeName(seat->result.iHuType), first ? 220 : gap, !first});
        row.push_back({amountText(seat->result.iTurnMoney), 100, true, true});
        rows.push_back(std::move(row));
    }
    return rows;
}

ShareTexts ShanghaiResultVariant::shareFanTexts(const HandRecord& record, const SeatResult& /*shown*/,
                                                const FanSummary& fans) const {
    ShareTexts texts = fanNames(fans);
    // The record keeps the flag: the room has reset it by the time anyone shares.
    texts.emplace_back(record.kaiBao ? "开宝" : "未开宝", "");
    return texts;
}

} // namespace mj
