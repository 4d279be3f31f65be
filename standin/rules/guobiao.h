// Guobiao, the national rules, with the commoner patterns and no least fan.
#pragma once

#include "standin/rules/rule_set.h"

namespace mj::standin {

class Guobiao final : public RuleSet {
public:
    Guobiao() : RuleSet({.lastSuit = Suit::Flowers, .declaresTing = true}) {}

    int missing(ServerSeat seat, const TileCounts& concealed, int melds) const override;
    std::optional<Score> score(const HandState& state, const Win& win, const TileCounts& concealed) const override;
    void beforePlay(Hand& hand) override;
    void payWins(Hand& hand, const std::vector<Win>& wins) override;
};

} // namespace mj::standin
