// Changsha's part in a hand's result popup: the largest gain is shown, a plain hu when no pattern is named, every
// player's row with the bird's hit, and patterns shared without their counts.
#pragma once

#include "screens/results/result_variant.h"

namespace mj {

class ChangshaResultVariant : public ResultVariant {
public:
    void pickWinner(const HandRecord& record, ResultAnalysis& analysis) const override;
    FanSummary fans(const HandRecord& record, const SeatResult& shown) const override;
    std::vector<ResultRow> playerRows(const HandRecord& record, const ResultAnalysis& analysis,
                                      const NickCut& nick) const override;
    ShareTexts shareFanTexts(const HandRecord& /*record*/, const SeatResult& /*shown*/,
                             const FanSummary& fans) const override {
        return fanNames(fans);
    }
};

} // namespace mj
