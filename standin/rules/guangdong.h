// Guangdong, without flowers, in its two plays: chicken hu, where several may win on one tile and every pattern
// counts, and push-down hu, without chows and won only on one's own draw or a robbed kong, where one winner is paid
// for the best of his patterns and buys horses.
// Kongs are paid for at once in both.
#pragma once

#include "standin/rules/rule_set.h"

namespace mj::standin {

class Guangdong final : public RuleSet {
public:
    /// The horses a push-down winner draws, as far as the wall has tiles.
    static constexpr int kHorses = 4;

    Guangdong();

    /// Push-down hu, unless another play is asked for, which is chicken hu.
    void openTable(std::optional<int> playType) override;

    std::optional<Score> score(const HandState& state, const Win& win, const TileCounts& concealed) const override;
    void beginHand(Hand& hand) override;
    void onMeld(Hand& hand, ServerSeat seat, const Meld& meld) override;
    void payWins(Hand& hand, const std::vector<Win>& wins) override;
    void announceEnd(Hand& hand, StopRoundBd end) override;
    void completeDeal(const Hand& hand, DealCardBd& deal) const override;

    bool isPushDown() const;
    /// A horse hits when its tile counts round to the winner: ones, fives and nines, East and Red.
    static bool isHit(Tile horse);

private:
    BySeat<Coins> m_kongMoney{};
    std::vector<Horse> m_horses;
};

} // namespace mj::standin
