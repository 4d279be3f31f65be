// Shanghai's part in a hand's result popup: the player's own patterns when he has any, else the first seat's that has,
// every player's row with those he answers for, and whether the treasure was opened in the share.
#pragma once

#include "screens/results/result_variant.h"

namespace mj {

class ShanghaiResultVariant : public ResultVariant {
public:
    void pickWinner(const HandRecord& record, ResultAnalysis& analysis) const override;
    std::vector<ResultRow> playerRows(const HandRecord& record, const ResultAnalysis& analysis,
                                      const NickCut& nick) const override;
    ShareTexts shareFanTexts(const HandRecord& record, const SeatResult& shown, const FanSummary& fans) const override;
};

} // namespace mj
