// Sichuan's part in a hand's result popup: the player's own lines of money in place of the header line and the
// patterns, and a second page with the other three players behind the detail button. A loss is not offered to share.
#pragma once

#include "screens/results/result_variant.h"

#include <memory>

namespace mj {

class ScDetailPage;

class ScResultVariant : public ResultVariant {
public:
    static constexpr float kRowHeight = 50;
    /// Three whole lines above the tiles; the list scrolls to the rest.
    static constexpr float kListHeight = 3 * kRowHeight;
    /// A line's description box, which the amount follows.
    static constexpr float kDescWidth = 400;
    /// Where the amount starts, and the players who paid it or were paid after it: two of them, "下家,对家", still end
    /// well short of the list's bar.
    static constexpr float kAmountX = 45 + kDescWidth + 30;
    static constexpr float kSeatsX = kAmountX + 170;

    ScResultVariant();
    ~ScResultVariant() override;

    void initView(GameOverWinPopu& popup) override;
    bool freshFans(GameOverWinPopu& popup, DrawingBase& header) override;
    bool sharesLoss() const override { return false; }
    /// The player's own hand is shown; his lines take the place of patterns, so none are named or shared.
    void pickWinner(const HandRecord& /*record*/, ResultAnalysis& analysis) const override {
        analysis.winPlayer = analysis.myInfo;
    }
    FanSummary fans(const HandRecord& /*record*/, const SeatResult& /*shown*/) const override { return {}; }
    ShareTexts shareFanTexts(const HandRecord& /*record*/, const SeatResult& /*shown*/,
                             const FanSummary& /*fans*/) const override {
        return {};
    }

    ScDetailPage* detailPage() const { return m_detail.get(); }

private:
    std::unique_ptr<ScDetailPage> m_detail;
};

} // namespace mj
