// Shanghai: 144 tiles with flowers, which add to a win's points; a win's patterns multiply them up to the cap. A drawn
// hand makes the next wins count double until one has been won for each, dice that show a pair double the hand
// (kai-bao), and a player who has fed another three melds is that player's contract partner, who pays for his win.
#pragma once

#include "standin/rules/rule_set.h"

namespace mj::standin {

class Shanghai final : public RuleSet {
public:
    static constexpr int kPointsCap = 100;
    static constexpr int kBasePoints = 2;
    static constexpr int kFlowerPoints = 1;
    /// Melds fed by one player to another that bind them.
    static constexpr int kMeldsForContract = 3;

    Shanghai() : RuleSet({.lastSuit = Suit::Flowers}) {}

    std::optional<Score> score(const HandState& state, const Win& win, const TileCounts& concealed) const override;
    void beginHand(Hand& hand) override;
    void onMeld(Hand& hand, ServerSeat seat, const Meld& meld) override;
    void payWins(Hand& hand, const std::vector<Win>& wins) override;
    void announceEnd(Hand& hand, StopRoundBd end) override;
    void completeDeal(const Hand& hand, DealCardBd& deal) const override;
    void completeSnapshot(const Hand& hand, ReconnSuccess& snapshot) const override;

    /// The drawn hands whose doubling is still to come.
    int huangFan() const { return m_huangFan; }
    bool isKaiBao() const { return m_kaiBao; }
    /// Who fed this seat the melds that bind them, if anyone.
    std::optional<ServerSeat> partnerOf(ServerSeat seat) const { return m_partner[seat]; }

private:
    ShanghaiStakes stakes() const;

    int m_huangFan = 0;
    bool m_kaiBao = false;
    /// Melds each seat took from each other seat in this hand.
    BySeat<BySeat<int>> m_fed{};
    BySeat<std::optional<ServerSeat>> m_partner{};
};

} // namespace mj::standin
