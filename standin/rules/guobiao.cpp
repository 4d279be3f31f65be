/*
 * Adds thirteen orphans to the ways of winning, scores a hand by its richest reading, and makes
 * every loser pay for each win. Two timed pauses come before the first turn.
 */
#include "standin/rules/guobiao.h"

#include "protocol/packets/deal.h"
#include "standin/play/hand.h"
#include "standin/play/pace.h"
#include "standin/rules/guobiao_patterns.h"

namespace mj::standin {
namespace {

/// What each loser pays, beside the hand's fan from whoever is to blame.
constexpr int kBasePoints = 8;

} // namespace

int Guobiao::missing(ServerSeat seat, const TileCounts& concealed, int melds) const {
    const int common = RuleSet::missing(seat, concealed, melds);
    // Thirteen orphans need the whole hand concealed, so a single meld rules them out.
    return melds > 0 ? common : std::min(common, missingForThirteenOrphans(concealed));
}

std::optional<Score> Guobiao::score(const HandState& state, const Win& win, const TileCounts& concealed) const {
    Score best;
    for (const Reading& reading : readings(state, win, concealed)) {
        Score score = guobiaoScore(reading);
        if (score.total > best.total) best = std::move(score);
    }
    return best;
}

void Guobiao::beforePlay(Hand& hand) {
    // The timers are nested so that the banker's turn follows the observer packet. Both callbacks
    // refer to the hand, which must outlive them.
    hand.after(kDealTime, [this, &hand] {
        hand.seats().broadcast(ObserverCardBd{});
        hand.after(kObserveTime, [this, &hand] { beginTurn(hand, hand.state().banker); });
    });
}

void Guobiao::payWins(Hand& hand, const std::vector<Win>& wins) {
    for (const Win& win : wins) {
        for (const ServerSeat loser : seatsAfter(win.seat)) {
            // A win of 10 fan costs each loser 18 stakes when self-drawn; on a discard its player
            // pays 18 and the others 8.
            const int points = kBasePoints + (win.isSelfDrawn() || loser == win.from ? win.score.total : 0);
            hand.pay(loser, win.seat, points * hand.state().stake);
        }
    }
}

} // namespace mj::standin
