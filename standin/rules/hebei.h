// Hebei: 136 tiles, no chows, kongs paid at once, and a hand's score told in three parts: the base of the win, its
// patterns and the kongs.
#pragma once

#include "standin/rules/rule_set.h"

namespace mj::standin {

class Hebei final : public RuleSet {
public:
    Hebei() : RuleSet({.hasChows = false}) {}

    std::optional<Score> score(const HandState& state, const Win& win, const TileCounts& concealed) const override;
    void beginHand(Hand& hand) override;
    void onMeld(Hand& hand, ServerSeat seat, const Meld& meld) override;
    void payWins(Hand& hand, const std::vector<Win>& wins) override;
    void announceEnd(Hand& hand, StopRoundBd end) override;

private:
    /// In points, which each are worth a stake.
    struct Points {
        int base = 0;
        int patterns = 0;
        int kongs = 0;
    };
    BySeat<Points> m_points{};
};

} // namespace mj::standin
