/*
 * Scores and settles a hand by points: the patterns multiply the base and flower points, and the
 * capped product times the stake is one share of what is owed. beginHand() has to read the dice
 * before score() is asked about that hand, onMeld() counts who feeds whom, and payWins() charges
 * the bound feeder if there is one. The count of drawn hands outlives the hand: score() reads it,
 * and announceEnd() moves it on once the hand is over.
 */
#include "standin/rules/shanghai.h"

#include "protocol/packets/deal.h"
#include "protocol/packets/play.h"
#include "protocol/packets/stop_round.h"
#include "standin/play/hand.h"
#include "standin/rules/reading.h"

#include <fmt/format.h>

namespace mj::standin {
namespace {

/// The ids under which `patternNames` lists them.
enum PatternId {
    PlainWin = 0, ///< has no name, so it is never shown
    AllPungs = 2,
    HalfFlushPungs = 3,
    FullFlushPungs = 4,
    AllHonours = 5,
    SingleWait = 7,
    FullFlush = 8,
    HalfFlush = 9,
    KaiBao = 10,
    HuangFan = 11,
    KongFlower = 12,
    RobbedKong = 13,
};

/// The hand's patterns, each with the factor by which it multiplies the points.
Score patternsOf(const Reading& in) {
    Score score;
    // No number tiles comes first, since both flush tests ask for exactly one number suit. The
    // branches exclude each other: all pungs lifts a full flush from 4 to 8 and a half flush from
    // 2 to 4, and is not listed beside them.
    if (in.numberSuits() == 0) {
        score.add({AllHonours, 8});
    } else if (in.isFullFlush()) {
        score.add(in.isAllPungs() ? Fan{FullFlushPungs, 8} : Fan{FullFlush, 4});
    } else if (in.isHalfFlush()) {
        score.add(in.isAllPungs() ? Fan{HalfFlushPungs, 4} : Fan{HalfFlush, 2});
    } else if (in.isAllPungs()) {
        score.add({AllPungs, 2});
    }
    if (in.seat().meldCount() == kSetsInHand) score.add({SingleWait, 2});
    if (in.win.isAfterKong) score.add({KongFlower, 2});
    if (in.win.kind == kOpePengGangHu) score.add({RobbedKong, 2});
    return score;
}

int factorOf(const Score& score) {
    int factor = 1;
    // PlainWin carries 0 and must not wipe out the product. A half flush of pungs after a kong
    // gives 4 * 2 = 8.
    for (const Fan& fan : score.fans) factor *= std::max(fan.iFanNum, 1);
    return factor;
}

} // namespace

ShanghaiStakes Shanghai::stakes() const {
    return {.iSH_LeZi = kPointsCap,
            .iSH_DiFen = kBasePoints,
            .iSH_HuaZhi = kFlowerPoints,
            .iSH_HuangZhuang = m_huangFan,
            .iSH_KaiBao = m_kaiBao ? 1 : 0};
}

std::optional<Score> Shanghai::score(const HandState& state, const Win& win, const TileCounts& concealed) const {
    // Stays empty if the tiles allow no reading; on equal points the first reading is kept. Three
    // flowers and a factor of 8 make (2 + 3) * 8 = 40 points, and kai-bao makes that 80.
    std::optional<Score> best;
    int bestPoints = 0;
    const int flowers = static_cast<int>(state[win.seat].flowers.size());
    for (const Reading& reading : readings(state, win, concealed)) {
        Score score = patternsOf(reading);
        if (m_kaiBao) score.add({KaiBao, 2});
        // However many drawn hands are waiting, one win doubles once.
        if (m_huangFan > 0) score.add({HuangFan, 2});
        // A win with no pattern still lists one, without a name, which is how the table tells who won.
        if (score.fans.empty()) score.add({PlainWin, 0});
        // The points the win is paid, up to the cap, stand as its total.
        const int points = std::min((kBasePoints + flowers * kFlowerPoints) * factorOf(score), kPointsCap);
        score.total = points;
        if (!best || points > bestPoints) {
            best = std::move(score);
            bestPoints = points;
        }
    }
    return best;
}

void Shanghai::beginHand(Hand& hand) {
    // m_huangFan is left alone here, as it carries over from hand to hand, while feeds and
    // contracts last for one.
    const auto& dice = hand.state().dice;
    m_kaiBao = dice[0] == dice[1];
    m_fed = {};
    m_partner = {};
}

void Shanghai::completeDeal(const Hand& hand, DealCardBd& deal) const {
    deal.shanghai = stakes();
    deal.iSH_ShaiziNum1 = hand.state().dice[0];
    deal.iSH_ShaiziNum2 = hand.state().dice[1];
}

void Shanghai::completeSnapshot(const Hand&, ReconnSuccess& snapshot) const {
    snapshot.iConfig.shanghai = stakes();
}

void Shanghai::onMeld(Hand& hand, ServerSeat seat, const Meld& meld) {
    // A meld of the seat's own tiles feeds nobody, and a bound seat keeps its first partner. The
    // bond runs one way: the partner pays for this seat's wins, not the reverse.
    if (meld.from == seat || m_partner[seat]) return;
    if (++m_fed[seat][meld.from] < kMeldsForContract) return;
    m_partner[seat] = meld.from;
    const Seats& seats = hand.seats();
    hand.seats().broadcast(SH_ChengBaoBd{fmt::format("{}给{}吃碰三次，{}胡牌时由{}承包", seats[meld.from].account->nick,
                                                     seats[seat].account->nick, seats[seat].account->nick,
                                                     seats[meld.from].account->nick)});
}

void Shanghai::payWins(Hand& hand, const std::vector<Win>& wins) {
    // The customs leave severalWinners off, so one win settles the tile.
    const Win& win = wins.front();
    const Coins value = win.score.total * hand.state().stake;
    // A contract partner pays for everyone.
    if (const auto partner = m_partner[win.seat]) {
        // At 20 points and a stake of 10, a self-drawn win takes 200 from each loser, while a
        // partner or a discarder pays 600 alone.
        hand.pay(*partner, win.seat, value * (PLAYER_COUNT - 1));
    } else if (win.isSelfDrawn()) {
        for (const ServerSeat loser : seatsAfter(win.seat)) hand.pay(loser, win.seat, value);
    } else {
        hand.pay(win.from, win.seat, value * (PLAYER_COUNT - 1));
    }
}

void Shanghai::announceEnd(Hand& hand, StopRoundBd end) {
    const Seats& seats = hand.seats();
    for (const ServerSeat seat : kServerSeats) {
        const auto partner = m_partner[seat];
        if (!partner) continue;
        const auto bind = [&](ServerSeat one, ServerSeat other) {
            // Two players may be bound both ways, so an id that is already listed is not added
            // again.
            auto& users = end.iResult.iPlayerResult[seats[one].id()].iCbUsers;
            if (std::ranges::find(users, seats[other].id()) == users.end()) users.push_back(seats[other].id());
        };
        bind(seat, *partner);
        bind(*partner, seat);
    }
    // A drawn hand doubles a win to come; each win takes one doubling off.
    m_huangFan = hand.state().wins.empty() ? m_huangFan + 1 : std::max(m_huangFan - 1, 0);
    // After two drawn hands the count is 2, and the next two wins bring it back to 0.
    RuleSet::announceEnd(hand, std::move(end));
}

} // namespace mj::standin
