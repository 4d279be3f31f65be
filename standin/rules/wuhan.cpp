/*
 * Plays out the Wuhan rules: picks a wild tile for each hand, reckons how far a hand is from
 * winning, scores wins and settles payments. The core is a multiple that every seat builds up from
 * its melds and from the kong tiles in its river, worked out afresh from the hand's state whenever
 * it is asked for. A win's total already holds the winner's multiple; payWins multiplies it by the
 * loser's and caps the result. beginHand must run first, since it sets m_wild and empties m_bills,
 * which payWins fills and announceEnd copies into the result.
 */
#include "standin/rules/wuhan.h"

#include "protocol/packets/deal.h"
#include "protocol/packets/stop_round.h"
#include "standin/play/hand.h"
#include "standin/play/pace.h"

#include <numeric>

namespace mj::standin {
namespace {

/// Multiples travel in tenths.
constexpr int kTenths = 10;
/// The dragons that may make kongs by themselves, and are then never the wild tile.
constexpr std::array kDragons{kRedDragon, kGreenDragon};

// Divides by ten after each factor, which is exact here because the fans built in this file are
// whole multiples in tenths: 20 and 40 give 1 * 20 / 10 = 2, then 2 * 40 / 10 = 8. An empty list
// gives 1.
int product(const std::vector<Fan>& fans) {
    return std::accumulate(fans.begin(), fans.end(), 1,
                           [](int total, const Fan& fan) { return total * fan.iFanNum / kTenths; });
}

int power(int base, int exponent) {
    int result = 1;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

// A factor of one is left out, so the client is not shown a pattern that changes nothing. That is
// why multiples can pass power(2, 0) = 1 without a check.
void addTimes(std::vector<Fan>& fans, int id, int times) {
    if (times > 1) fans.push_back({id, times * kTenths});
}

// Wild tiles fit any suit and an honour tile fails the hand. The first number tile sets the suit
// that the others must match. One tile stands for a whole meld, as a meld never mixes suits.
bool isOneSuit(const HandState& state, ServerSeat seat, const TileCounts& concealed, Tile wild) {
    std::optional<Suit> suit;
    const auto same = [&](Tile tile) {
        if (tile == wild) return true;
        if (!tile.isNumber()) return false;
        if (!suit) suit = tile.suit();
        return *suit == tile.suit();
    };
    for (const Tile tile : concealed.kinds()) {
        if (!same(tile)) return false;
    }
    return std::ranges::all_of(state[seat].melds, [&](const Meld& meld) { return same(meld.tile); });
}

} // namespace

bool Wuhan::isKongTile(Tile tile) const {
    return tile == m_wild || tile == kRedDragon || ((customs().playType & kPlayType) && tile == kGreenDragon);
}

// Works from the melds and the river alone. A seat with one claimed pung, one exposed kong and one
// red dragon in its river gets 2 for opening, 2 for the dragon and 2 for the kong, so 8 in all.
std::vector<Fan> Wuhan::multiples(const HandState& state, ServerSeat seat) const {
    const SeatState& own = state[seat];
    const bool opened = std::ranges::any_of(own.melds, [&](const Meld& meld) { return meld.from != seat; });
    const auto melds = [&](OpValue kinds) {
        return static_cast<int>(std::ranges::count_if(own.melds, [&](const Meld& meld) { return meld.kind & kinds; }));
    };
    const int wildKongs = static_cast<int>(std::ranges::count(own.river, m_wild));
    // The wild tile is also a kong tile, so it must be left out here or it would be counted under
    // both patterns.
    const int dragonKongs = static_cast<int>(
        std::ranges::count_if(own.river, [&](Tile tile) { return tile != m_wild && isKongTile(tile); }));

    std::vector<Fan> fans;
    addTimes(fans, kOpened, opened ? 2 : 1);
    addTimes(fans, kDragonKong, power(2, dragonKongs));
    addTimes(fans, kWildKong, power(4, wildKongs));
    addTimes(fans, kConcealedKong, power(4, melds(kOpeAnGang)));
    addTimes(fans, kExposedKong, power(2, melds(kOpePengGang | kOpeBuGang)));
    return fans;
}

int Wuhan::multiple(const HandState& state, ServerSeat seat) const {
    return product(multiples(state, seat));
}

int Wuhan::missing(ServerSeat seat, const TileCounts& concealed, int melds) const {
    // A dragon must be laid out as a kong before the hand can win; a wild tile fills any gap.
    TileCounts rest = concealed;
    int mustGo = 0;
    // A wild tile without a face means that none has been set yet, and then no tile counts as
    // wild.
    const int wilds = m_wild.hasFace() ? rest[m_wild] : 0;
    rest.add(m_wild, -wilds);
    for (const Tile dragon : kDragons) {
        if (!isKongTile(dragon)) continue;
        mustGo += rest[dragon];
        rest.add(dragon, -rest[dragon]);
    }
    // The floor at zero keeps spare wild tiles from making up for dragons still in hand: a rest
    // lacking 1, with 2 wilds and 1 dragon, gives max(0, 1 - 2) + 1 = 1.
    return std::max(0, RuleSet::missing(seat, rest, melds) - wilds) + mustGo;
}

std::optional<Score> Wuhan::score(const HandState& state, const Win& win, const TileCounts& concealed) const {
    const SeatState& own = state[win.seat];
    const bool robbed = win.kind == kOpePengGangHu;
    // Every set was claimed or laid out without a concealed kong, and the last tile comes from
    // another player too.
    const bool allClaimed = own.meldCount() == kSetsInHand && !win.isSelfDrawn() &&
                            std::ranges::none_of(own.melds, [](const Meld& meld) { return meld.kind == kOpeAnGang; });
    const bool big = isOneSuit(state, win.seat, concealed, m_wild) || robbed || allClaimed ||
                     (win.isSelfDrawn() && (win.isAfterKong || win.isLastTile));
    // Hard: the wild tiles, if any, stand for themselves.
    const bool hard = RuleSet::missing(win.seat, concealed, own.meldCount()) == 0;

    Score score;
    // The base must be the first fan, because payWins reads the front of the list to tell a big
    // win from a small one. A big, hard, self-drawn win with no other multiple totals 10 * 2 * 2 =
    // 40.
    score.add({big ? kBigHuBase : kSmallHuBase, (big ? 10 : 1) * kTenths});
    if (win.isSelfDrawn()) score.add({big ? kSelfDrawnBig : kSelfDrawnSmall, 2 * kTenths});
    if (hard) score.add({kHardHu, 2 * kTenths});
    for (const Fan& fan : multiples(state, win.seat)) score.add(fan);
    score.total = product(score.fans);
    return score;
}

void Wuhan::beforePlay(Hand& hand) {
    hand.after(kDealTime, [&hand] { hand.seats().broadcast(ObserverCardBd{}); });
    hand.after(kFirstDrawWait, [this, &hand] { beginTurn(hand, hand.state().banker); });
}

// With five draws left the seat draws as usual; from four on the tile is drawn to be kept.
void Wuhan::beginTurn(Hand& hand, ServerSeat seat) {
    const bool seaBottom = hand.state().wall.drawsLeft() <= kSeaBottomDraws;
    hand.draw(seat, seaBottom ? DrawKind::Kept : DrawKind::Ordinary);
}

// A kong tile does not pass the turn: the same seat draws again. Other tiles go through the usual
// offer to the other seats.
void Wuhan::afterDiscard(Hand& hand, ServerSeat seat, Tile tile) {
    if (!isKongTile(tile)) return hand.offerDiscard(seat, tile);
    // Nobody may claim it, and a replacement follows as after any kong.
    hand.announceDiscard(seat, tile);
    hand.after(kMeldTime, [&hand, seat] { hand.draw(seat, DrawKind::Replacement); });
}

void Wuhan::beginHand(Hand& hand) {
    m_bills = {};
    if (const auto chosen = hand.script().wild) {
        m_wild = *chosen;
        return;
    }
    // The pick is made among kinds, not copies. std::unique drops only neighbouring equals, so
    // this relies on tileSet listing the copies of a tile side by side.
    Tiles candidates = tileSet(Suit::Dragons);
    std::erase_if(candidates, [](Tile tile) { return std::ranges::find(kDragons, tile) != kDragons.end(); });
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    m_wild = hand.random().pick(candidates);
}

void Wuhan::payWins(Hand& hand, const std::vector<Win>& wins) {
    const HandState& state = hand.state();
    const Coins stake = state.stake;
    for (const Win& win : wins) {
        Bill& winner = m_bills[win.seat];
        winner.fans = win.score.fans;
        winner.doubleNum = win.score.total;

        const bool big = win.score.fans.front().iFanId == kBigHuBase;
        BySeat<int> owed{};
        bool allCapped = true;
        // Two passes are needed, since whether the higher cap applies is known only after all
        // three debts are reckoned. With a total of 20, losers at multiples 4, 4 and 2 owe 80, 80
        // and 40 and pay 64, 64 and 40; at 4, 4 and 4 each pays 80.
        for (const ServerSeat loser : seatsAfter(win.seat)) {
            Bill& bill = m_bills[loser];
            bill.fans = multiples(state, loser);
            if (!win.isSelfDrawn() && loser == win.from) bill.fans.push_back({big ? kDealtInBig : kDealtInSmall, 20});
            bill.doubleNum = product(bill.fans);
            owed[loser] = win.score.total * bill.doubleNum;
            if (owed[loser] >= kCap) {
                owed[loser] = kCap;
                bill.cap = FengDingType::FengDing;
            } else {
                allCapped = false;
            }
        }
        for (const ServerSeat loser : seatsAfter(win.seat)) {
            if (allCapped) {
                owed[loser] = kGoldCap;
                m_bills[loser].cap = FengDingType::JinDing;
            }
            hand.pay(loser, win.seat, owed[loser] * stake);
        }
    }
}

void Wuhan::announceEnd(Hand& hand, StopRoundBd end) {
    for (const ServerSeat seat : kServerSeats) {
        const auto found = end.iResult.iPlayerResult.find(hand.seats()[seat].id());
        if (found == end.iResult.iPlayerResult.end()) continue;
        PlayerResult& result = found->second;
        const Bill& bill = m_bills[seat];
        result.iFansTb = bill.fans;
        result.iDoubleNum = bill.doubleNum;
        result.iFengDingType = bill.cap;
    }
    // The loop writes through references into the packet, so it must be finished before the packet
    // is moved on.
    RuleSet::announceEnd(hand, std::move(end));
}

void Wuhan::completeDeal(const Hand&, DealCardBd& deal) const {
    deal.iLaiZi = m_wild;
}

void Wuhan::completeDiscard(const Hand& hand, ServerSeat discarder, OutCardBd& packet) const {
    packet.iDoubleNum = multiple(hand.state(), discarder);
}

void Wuhan::completeOperation(const Hand& hand, ServerSeat actor, OperateBd& packet) const {
    const SeatState& own = hand.state()[actor];
    packet.iDoubleNum = multiple(hand.state(), actor);
    const bool claimed = packet.iOpValue & (kOpeAnyChi | kOpePeng | kOpePengGang);
    const auto opened = std::ranges::count_if(own.melds, [&](const Meld& meld) { return meld.from != actor; });
    // Set just for the claim that opens the hand, so the new meld must already be among the seat's
    // melds. A second claim makes the count 2, and a pung extended to a kong is not in the mask,
    // so neither sets it.
    packet.iKaiKouFlag = claimed && opened == 1;
}

void Wuhan::completeSnapshot(const Hand& hand, ReconnSuccess& packet) const {
    packet.iLaiZi = m_wild;
    packet.iMyDoubleNum = multiple(hand.state(), packet.iMySeatId);
    for (OtherPlayer& other : packet.iOtherPlayers) other.iDoubleNum = multiple(hand.state(), other.iSeatId);
}

} // namespace mj::standin
