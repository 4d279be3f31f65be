// Changsha: 108 tiles of the three suits, a pair of 2, 5 or 8 for a small hu, kong money paid at once, a last tile
// that goes round the table for whoever dares to roam for it, and a bird caught at the end of a won hand.
#pragma once

#include "standin/rules/rule_set.h"

namespace mj::standin {

class Changsha final : public RuleSet {
public:
    // Pattern ids, as the client names them
    static constexpr int kSmallHu = 5;
    static constexpr int kAllPungs = 8;
    static constexpr int kAll258 = 9;
    static constexpr int kOneSuit = 10;
    static constexpr int kSeaBottomDraw = 11;
    static constexpr int kSevenPairs = 13;
    static constexpr int kKongDraw = 14;
    static constexpr int kRobbedKong = 15;

    /// In base stakes: a small hu, each big pattern, and what each payer gives for a kong.
    static constexpr int kSmallPoints = 2;
    static constexpr int kBigPoints = 6;
    static constexpr int kExposedKongPoints = 1;
    static constexpr int kConcealedKongPoints = 2;

    Changsha() : RuleSet({.lastSuit = Suit::Bamboo}) {}

    /// The seat the bird lands on: counted round from the winner by the bird tile's rank.
    static ServerSeat birdSeat(ServerSeat winner, Tile bird);

    int missing(ServerSeat seat, const TileCounts& concealed, int melds) const override;
    std::optional<Score> score(const HandState& state, const Win& win, const TileCounts& concealed) const override;

    void beginTurn(Hand& hand, ServerSeat seat) override;
    void beginHand(Hand& hand) override;
    void onMeld(Hand& hand, ServerSeat seat, const Meld& meld) override;
    void payWins(Hand& hand, const std::vector<Win>& wins) override;
    void announceEnd(Hand& hand, StopRoundBd end) override;

private:
    /// Offers the last tile to `seat`, and round the table until someone takes it or all have passed.
    void offerSeaBottom(Hand& hand, ServerSeat seat, int asked);

    struct Bill {
        int base = 0;
        int patterns = 0;
        int kongs = 0;
    };
    BySeat<Bill> m_bills;
    std::optional<BirdCatch> m_bird;
};

} // namespace mj::standin
