// A rule set's part in a hand's result popup: what it shows beside the common pieces, or in place of them. The rule
// set registers it at the start of the game; a rule set that registers none shows the common popup.
#pragma once

#include "protocol/game_type.h"
#include "screens/results/result_analysis.h"

#include <functional>
#include <memory>

namespace mj {

class DrawingBase;
class GameOverWinPopu;

class ResultVariant {
public:
    ResultVariant() = default;
    virtual ~ResultVariant() = default;
    ResultVariant(const ResultVariant&) = delete;
    ResultVariant& operator=(const ResultVariant&) = delete;

    /// Once the popup has its record, analysis and buttons, before anything of the hand is shown.
    virtual void initView(GameOverWinPopu& /*popup*/) {}
    /// The header line and the list under it: returns true when the rule set fills them itself. `header` is the
    /// header line, whose nick and count the common popup fills.
    virtual bool freshFans(GameOverWinPopu& /*popup*/, DrawingBase& /*header*/) { return false; }
    /// What the rule set adds to the header line of `shown` once the common popup has filled it.
    virtual void freshHeaderExtras(DrawingBase& /*header*/, const SeatResult& /*shown*/) const {}
    /// Whether a player who lost the hand is offered a share.
    virtual bool sharesLoss() const { return true; }

    /// Whose hand and patterns are shown, and the winning tile shown with them, once `analysis` has its seats. The
    /// common popup shows the first seat that won.
    virtual void pickWinner(const HandRecord& record, ResultAnalysis& analysis) const;
    /// The shown player's named patterns and their total: the common popup names every pattern and adds them up.
    virtual FanSummary fans(const HandRecord& record, const SeatResult& shown) const;
    /// The rows of a rule set that lists every player; the common popup lists none.
    virtual std::vector<ResultRow> playerRows(const HandRecord& /*record*/, const ResultAnalysis& /*analysis*/,
                                              const NickCut& /*nick*/) const {
        return {};
    }
    /// The patterns that the shown player's share lists, as name and value: the common popup gives each its count.
    virtual ShareTexts shareFanTexts(const HandRecord& record, const SeatResult& shown, const FanSummary& fans) const;
};

using ResultVariantFactory = std::function<std::unique_ptr<ResultVariant>()>;
void registerResultVariant(GameType type, ResultVariantFactory factory);
/// The common popup's part, which adds nothing, for a type without a variant.
std::unique_ptr<ResultVariant> makeResultVariant(GameType type);

} // namespace mj
