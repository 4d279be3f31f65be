// Wuhan: a wild tile turned up at each deal, dragons and discarded wild tiles that count as kongs, a multiple for every
// seat, capped payments, and a closing round in which the last tiles are drawn and kept.
#pragma once

#include "base/time.h"
#include "standin/rules/rule_set.h"

namespace mj::standin {

class Wuhan final : public RuleSet {
public:
    /// Green dragons make kongs by themselves, as red ones do.
    static constexpr int kPlayType = 0x0001;
    /// The tiles at the end of the wall that are drawn and kept.
    static constexpr int kSeaBottomDraws = 4;
    /// From the deal to the banker's first draw: the deal, the reel that turns up the wild tile, and the moment in
    /// which the player's tiles lie face down.
    static constexpr Millis kFirstDrawWait = 9000ms;

    // Pattern ids, as the client names them
    static constexpr int kBigHuBase = 1;
    static constexpr int kSmallHuBase = 2;
    static constexpr int kOpened = 3;
    static constexpr int kDragonKong = 4;
    static constexpr int kWildKong = 5;
    static constexpr int kConcealedKong = 6;
    static constexpr int kExposedKong = 7;
    static constexpr int kSelfDrawnSmall = 8;
    static constexpr int kDealtInSmall = 9;
    static constexpr int kSelfDrawnBig = 10;
    static constexpr int kDealtInBig = 11;
    static constexpr int kHardHu = 12;

    /// In base stakes: what a loser pays at most, and what each pays when all three reach that.
    static constexpr int kCap = 64;
    static constexpr int kGoldCap = 80;

    Wuhan() : RuleSet({.playType = kPlayType}) {}

    Tile wild() const { return m_wild; }
    /// Discarding it is a kong: the wild tile and the dragons.
    bool isKongTile(Tile tile) const;
    /// The seat's multiple from its melds and its kongs so far, with the patterns that make it.
    std::vector<Fan> multiples(const HandState& state, ServerSeat seat) const;
    int multiple(const HandState& state, ServerSeat seat) const;

    int missing(ServerSeat seat, const TileCounts& concealed, int melds) const override;
    std::optional<Score> score(const HandState& state, const Win& win, const TileCounts& concealed) const override;
    bool mayMeld(ServerSeat, Tile tile) const override { return !isKongTile(tile); }

    void beforePlay(Hand& hand) override;
    void beginTurn(Hand& hand, ServerSeat seat) override;
    void afterDiscard(Hand& hand, ServerSeat seat, Tile tile) override;

    void beginHand(Hand& hand) override;
    void payWins(Hand& hand, const std::vector<Win>& wins) override;
    void announceEnd(Hand& hand, StopRoundBd end) override;

    void completeDeal(const Hand&, DealCardBd& deal) const override;
    void completeDiscard(const Hand& hand, ServerSeat discarder, OutCardBd& packet) const override;
    void completeOperation(const Hand& hand, ServerSeat actor, OperateBd& packet) const override;
    void completeSnapshot(const Hand& hand, ReconnSuccess& packet) const override;

private:
    /// What the end of the hand tells of each seat.
    struct Bill {
        std::vector<Fan> fans;
        int doubleNum = 0;
        FengDingType cap = FengDingType::None;
    };

    Tile m_wild;
    BySeat<Bill> m_bills;
};

} // namespace mj::standin
