// Hebei's part in a hand's result popup: a plain hu when no pattern is named, every player's base, pattern and kong
// scores, and patterns shared without their counts.
#pragma once

#include "screens/results/result_variant.h"

namespace mj {

class HebeiResultVariant : public ResultVariant {
public:
    FanSummary fans(const HandRecord& record, const SeatResult& shown) const override;
    std::vector<ResultRow> playerRows(const HandRecord& record, const ResultAnalysis& analysis,
                                      const NickCut& nick) const override;
    ShareTexts shareFanTexts(const HandRecord& record, const SeatResult& shown, const FanSummary& fans) const override;
};

} // namespace mj
