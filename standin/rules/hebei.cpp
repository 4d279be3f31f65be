/*
 * Scores a win by its best reading and keeps a ledger of points for each seat, split into base,
 * patterns and kongs, beside the coins that change hands. onMeld fills in the kongs during play,
 * payWins the other two parts, and announceEnd copies the ledger into the closing packet.
 * beginHand resets it, since all entries are running sums.
 */
#include "standin/rules/hebei.h"

#include "protocol/packets/stop_round.h"
#include "standin/play/hand.h"
#include "standin/rules/kong_money.h"
#include "standin/rules/reading.h"

namespace mj::standin {
namespace {

/// The ids under which `patternNames` lists them.
enum PatternId {
    PureSevenPairs = 6,
    MixedSevenPairs = 8,
    FullFlush = 10,
    AllPungs = 11,
    Straight = 12,
    RobbedKong = 13,
    SevenPairs = 14,
    Concealed = 15,
    HalfFlush = 16,
    LastTile = 17,
    KongFlower = 18,
    SingleWait = 19,
};

Score hebeiScore(const Reading& in) {
    Score score;
    if (in.shape == Shape::SevenPairs) {
        // Seven pairs earn just one of these three, and none of the patterns for sets below; only
        // the extras for how the hand was won are added to it.
        score.add(in.isFullFlush()   ? Fan{PureSevenPairs, 4}
                  : in.isHalfFlush() ? Fan{MixedSevenPairs, 3}
                                     : Fan{SevenPairs, 2});
    } else {
        if (in.isFullFlush()) score.add({FullFlush, 3});
        if (in.isHalfFlush()) score.add({HalfFlush, 2});
        if (in.isAllPungs()) score.add({AllPungs, 2});
        if (in.hasStraight()) score.add({Straight, 2});
        // With all the sets melded, only one tile was left in hand to wait for its pair.
        if (in.seat().meldCount() == kSetsInHand) score.add({SingleWait, 2});
        if (in.isConcealed()) score.add({Concealed, 1});
    }
    if (in.win.kind == kOpePengGangHu) score.add({RobbedKong, 1});
    if (in.win.isLastTile) score.add({LastTile, 1});
    if (in.win.isAfterKong) score.add({KongFlower, 1});
    return score;
}

} // namespace

std::optional<Score> Hebei::score(const HandState& state, const Win& win, const TileCounts& concealed) const {
    std::optional<Score> best;
    for (const Reading& reading : readings(state, win, concealed)) {
        Score score = hebeiScore(reading);
        // A win without patterns totals 0 and must still be returned, since its base is paid all
        // the same.
        if (!best || score.total > best->total) best = std::move(score);
    }
    return best;
}

void Hebei::beginHand(Hand&) {
    m_points = {};
}

void Hebei::onMeld(Hand& hand, ServerSeat seat, const Meld& meld) {
    BySeat<Coins> before;
    for (const ServerSeat each : kServerSeats) before[each] = hand.state()[each].gain;
    payKong(hand, seat, meld);
    // The stake is a divisor here, so zero is raised to 1. At stake 50 a concealed kong paid in
    // full moves 300 to its maker, which is 6 points, and -2 for each payer.
    const Coins stake = std::max<Coins>(hand.state().stake, 1);
    for (const ServerSeat each : kServerSeats)
        m_points[each].kongs += static_cast<int>((hand.state()[each].gain - before[each]) / stake);
}

void Hebei::payWins(Hand& hand, const std::vector<Win>& wins) {
    const Win& win = wins.front();
    // A self-drawn win is paid by all, doubly in its base; a discard by its player, for all three.
    const int base = win.isSelfDrawn() ? 2 : 1;
    const int patterns = win.score.total;
    // Books the same points against the loser and for the winner, so the ledger sums to zero. With
    // 3 for patterns, a self-drawn win costs each loser 2 + 3 = 5 stakes; a discard costs its
    // player (1 + 3) * 3 = 12.
    const auto settle = [&](ServerSeat loser, int times) {
        m_points[loser].base -= base * times;
        m_points[loser].patterns -= patterns * times;
        m_points[win.seat].base += base * times;
        m_points[win.seat].patterns += patterns * times;
        hand.pay(loser, win.seat, (base + patterns) * times * hand.state().stake);
    };
    if (win.isSelfDrawn()) {
        for (const ServerSeat loser : seatsAfter(win.seat)) settle(loser, 1);
    } else {
        settle(win.from, PLAYER_COUNT - 1);
    }
}

void Hebei::announceEnd(Hand& hand, StopRoundBd end) {
    for (const ServerSeat seat : kServerSeats) {
        PlayerResult& player = end.iResult.iPlayerResult[hand.seats()[seat].id()];
        player.iJichuFen = m_points[seat].base;
        player.iFanFen = m_points[seat].patterns;
        player.iGangFen = m_points[seat].kongs;
    }
    RuleSet::announceEnd(hand, std::move(end));
}

} // namespace mj::standin
