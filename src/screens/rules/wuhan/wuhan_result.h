// Wuhan's part in a hand's result popup: its columns of multiples and caps, and their drawer, in place of the header
// line and the list.
#pragma once

#include "screens/results/result_variant.h"

namespace mj {

class WuhanResultPanel;

class WuhanResultVariant : public ResultVariant {
public:
    bool freshFans(GameOverWinPopu& popup, DrawingBase& header) override;
    /// The first seat that gained is shown; its patterns are the panel's columns, so none are named or shared.
    void pickWinner(const HandRecord& record, ResultAnalysis& analysis) const override;
    FanSummary fans(const HandRecord& /*record*/, const SeatResult& /*shown*/) const override { return {}; }
    ShareTexts shareFanTexts(const HandRecord& /*record*/, const SeatResult& /*shown*/,
                             const FanSummary& /*fans*/) const override {
        return {};
    }
};

/// The panel of a Wuhan result popup; none before its fans show, or in another rule set's.
WuhanResultPanel* wuhanPanelOf(const GameOverWinPopu& popup);

} // namespace mj
