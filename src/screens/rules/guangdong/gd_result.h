// Guangdong's part in a hand's result popup. A chicken hu may have several winners, each with his own winning tile and
// count of fan, and the player's own win is shown first; a push-down hand has one winner, whose one big pattern is
// shown with the horses he hit, and whose rows and share part his hu money from his kong money.
#pragma once

#include "screens/results/result_variant.h"

namespace mj {

class GuangdongResultVariant : public ResultVariant {
public:
    void pickWinner(const HandRecord& record, ResultAnalysis& analysis) const override;
    FanSummary fans(const HandRecord& record, const SeatResult& shown) const override;
    void freshHeaderExtras(DrawingBase& header, const SeatResult& shown) const override;
    std::vector<ResultRow> playerRows(const HandRecord& record, const ResultAnalysis& analysis,
                                      const NickCut& nick) const override;
    ShareTexts shareFanTexts(const HandRecord& record, const SeatResult& shown, const FanSummary& fans) const override;
};

} // namespace mj
