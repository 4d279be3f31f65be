/*
 * Scores, pays and reports hands for both plays of one rule set; the customs chosen when the table
 * opens decide which branch is taken. Each reading of a winning hand is scored and the best kept,
 * payWins turns that score into coins, and announceEnd copies the outcome into the closing packet.
 * Kong money gathers seat by seat while the hand runs and the horses are drawn in payWins, so
 * announceEnd has to follow both, and beginHand has to clear them before the next hand.
 */
#include "standin/rules/guangdong.h"

#include "protocol/packets/deal.h"
#include "protocol/packets/stop_round.h"
#include "standin/play/hand.h"
#include "standin/rules/kong_money.h"
#include "standin/rules/reading.h"

namespace mj::standin {
namespace {

/// The ids under which `patternNames` lists them.
enum PatternId {
    ChickenHand = 1,
    AllChows = 2,
    AllPungs = 3,
    HalfFlush = 4,
    FullFlush = 5,
    HalfFlushPungs = 6,
    FullFlushPungs = 7,
    LittleDragons = 9,
    BigDragons = 13,
    SelfDrawn = 20,
    SeatWind = 21,
    PrevalentWind = 22,
    DragonPung = 23,
    KongFlower = 25,
    LastTile = 27,
    RobbedKong = 31,
    // The great hands of push-down hu
    GreatFullFlush = 32,
    GreatLittleDragons = 33,
    GreatAllHonours = 35,
    FourConcealedPungs = 36,
    GreatBigDragons = 38,
    GreatBigWinds = 39,
    // Both plays use this id and that of AllPungs; the other patterns they share have one id for
    // each play.
    SevenPairs = 40,
};

Customs customsOf(int playType) {
    const bool pushDown = playType == GdmjPlayType::TDH;
    return {.playType = playType, .hasChows = !pushDown, .severalWinners = !pushDown, .winsOnDiscards = !pushDown};
}

bool isDragonPair(const Reading& in) {
    return in.pair.suit() == Suit::Dragons;
}

/// Every pattern of the hand, as chicken hu counts them.
Score chickenScore(const Reading& in) {
    Score score;
    const int dragons = in.pungsOf(Suit::Dragons);
    // The dragon patterns and the suit patterns further down stack: three dragon pungs in a half
    // flush that is not all pungs make 8 + 3 = 11 before the extras.
    if (in.shape == Shape::SevenPairs) {
        score.add({SevenPairs, 4});
    } else if (dragons == 3) {
        score.add({BigDragons, 8});
    } else if (dragons == 2 && isDragonPair(in)) {
        score.add({LittleDragons, 5});
    }
    if (in.isFullFlush()) {
        score.add(in.isAllPungs() ? Fan{FullFlushPungs, 8} : Fan{FullFlush, 6});
    } else if (in.isHalfFlush()) {
        score.add(in.isAllPungs() ? Fan{HalfFlushPungs, 5} : Fan{HalfFlush, 3});
    } else if (in.isAllPungs()) {
        score.add({AllPungs, 3});
    } else if (in.pungs.empty() && in.shape == Shape::Sets) {
        // Seven pairs have no pungs either, so the shape has to be checked too.
        score.add({AllChows, 2});
    }
    if (dragons > 0 && dragons < 2) score.add({DragonPung, dragons});
    // When the seat wind is also the prevailing wind, one pung earns both, 1 + 1 = 2.
    if (in.hasPung(in.state.seatWind(in.win.seat))) score.add({SeatWind, 1});
    if (in.hasPung(in.state.prevailingWind())) score.add({PrevalentWind, 1});
    if (in.win.isSelfDrawn()) score.add({SelfDrawn, 1});
    if (in.win.isAfterKong) score.add({KongFlower, 1});
    if (in.win.isLastTile) score.add({LastTile, 1});
    if (in.win.kind == kOpePengGangHu) score.add({RobbedKong, 1});
    // Added only when nothing else counted, so the total is never below 1.
    if (score.fans.empty()) score.add({ChickenHand, 1});
    return score;
}

/// The one great pattern that push-down hu pays for, or none for a plain win. Each doubles the win; the rarest is
/// named.
Score pushDownScore(const Reading& in) {
    constexpr int kDoubled = 2;
    Score score;
    const int dragons = in.pungsOf(Suit::Dragons);
    const bool honoursOnly = in.numberSuits() == 0;
    // The first match ends the search, so a seven pairs reading in one suit is named SevenPairs,
    // not GreatFullFlush. No match leaves the total at 0, which multipleOf raises to 1.
    if (dragons == 3) {
        score.add({GreatBigDragons, kDoubled});
    } else if (in.pungsOf(Suit::Winds) == 4) {
        score.add({GreatBigWinds, kDoubled});
    } else if (honoursOnly) {
        score.add({GreatAllHonours, kDoubled});
    } else if (in.concealedPungs == kSetsInHand) {
        score.add({FourConcealedPungs, kDoubled});
    } else if (in.shape == Shape::SevenPairs) {
        score.add({SevenPairs, kDoubled});
    } else if (in.isFullFlush()) {
        score.add({GreatFullFlush, kDoubled});
    } else if (dragons == 2 && isDragonPair(in)) {
        score.add({GreatLittleDragons, kDoubled});
    } else if (in.isAllPungs()) {
        score.add({AllPungs, kDoubled});
    }
    return score;
}

/// What a win is worth in stakes from each one who pays: a plain push-down win counts as 1.
int multipleOf(const Win& win) {
    return std::max(win.score.total, 1);
}

} // namespace

Guangdong::Guangdong() : RuleSet(customsOf(GdmjPlayType::TDH)) {}

void Guangdong::openTable(std::optional<int> playType) {
    // Any id other than TDH opens chicken hu. The customs are replaced whole, so chows, several
    // winners and wins on discards change together with the play.
    setCustoms(customsOf(playType && *playType != GdmjPlayType::TDH ? GdmjPlayType::JPH : GdmjPlayType::TDH));
}

bool Guangdong::isPushDown() const {
    return customs().playType == GdmjPlayType::TDH;
}

bool Guangdong::isHit(Tile horse) {
    // Ranks 1, 5 and 9 become 0, 4 and 8, which the four players divide evenly. Tiles without a
    // face are ruled out before their rank is used.
    return horse.hasFace() && (horse.rank() - 1) % PLAYER_COUNT == 0;
}

std::optional<Score> Guangdong::score(const HandState& state, const Win& win, const TileCounts& concealed) const {
    std::optional<Score> best;
    for (const Reading& reading : readings(state, win, concealed)) {
        Score score = isPushDown() ? pushDownScore(reading) : chickenScore(reading);
        // The first reading is kept even at a total of 0, because an empty result means that the
        // tiles have no reading at all. In chicken hu, 112233 of one suit, 445566 of another and a
        // pair of 7s count 2 as all chows but 4 as seven pairs, so the latter is kept. On equal
        // totals the earlier reading stays.
        if (!best || score.total > best->total) best = std::move(score);
    }
    return best;
}

void Guangdong::beginHand(Hand&) {
    m_kongMoney = {};
    // payWins draws only while fewer than kHorses are held, so horses left from the last hand
    // would stop it from drawing new ones.
    m_horses.clear();
}

void Guangdong::completeDeal(const Hand& hand, DealCardBd& deal) const {
    const HandState& state = hand.state();
    deal.iGD_BankUserId = hand.seats()[state.banker].id();
    deal.iGD_DicNum = state.dice[0] + state.dice[1];
    for (const ServerSeat seat : kServerSeats)
        deal.iGD_FengInfos[hand.seats()[seat].id()] = toLocalSeat(seat, state.banker).value;
    // The bank seat travels only as the banker's id.
    deal.iBankSeatId = ServerSeat{0};
}

void Guangdong::onMeld(Hand& hand, ServerSeat seat, const Meld& meld) {
    BySeat<Coins> before;
    // payKong returns only the maker's takings, so the gains are compared before and after to
    // catch the payers' losses too. A concealed kong at stake 10, paid in full, adds 60 for its
    // maker and takes 20 from each other seat.
    for (const ServerSeat each : kServerSeats) before[each] = hand.state()[each].gain;
    payKong(hand, seat, meld);
    for (const ServerSeat each : kServerSeats) m_kongMoney[each] += hand.state()[each].gain - before[each];
}

void Guangdong::payWins(Hand& hand, const std::vector<Win>& wins) {
    const Coins stake = hand.state().stake;
    if (!isPushDown()) {
        for (const Win& win : wins) {
            // At stake 10 and a total of 3, a self-drawn win brings 30 from each of three losers,
            // and a win on another's tile brings 90 from that player alone.
            const Coins value = stake * multipleOf(win);
            if (win.isSelfDrawn()) {
                for (const ServerSeat loser : seatsAfter(win.seat)) hand.pay(loser, win.seat, value);
            } else {
                hand.pay(win.from, win.seat, value * (PLAYER_COUNT - 1));
            }
        }
        return;
    }
    // This play has a single winner, and the list must not be empty here.
    const Win& win = wins.front();
    // The horses are the last tiles of the wall; the hand ends with them, so they stay where they lie.
    const Tiles& wall = hand.state().wall.tiles();
    int hits = 0;
    for (auto tile = wall.rbegin(); tile != wall.rend() && std::ssize(m_horses) < kHorses; ++tile) {
        m_horses.push_back({*tile, isHit(*tile)});
        hits += isHit(*tile) ? 1 : 0;
    }
    // Each hit horse is one more multiple of the win.
    const Coins value = stake * multipleOf(win) * (1 + hits);
    // At stake 10, with a great pattern and two hits, the value is 10 * 2 * 3 = 60: a self-drawn
    // win takes 120 from each loser, a robbed kong 180 from the one who made it.
    if (win.isSelfDrawn()) {
        for (const ServerSeat loser : seatsAfter(win.seat)) hand.pay(loser, win.seat, value * 2);
    } else {
        hand.pay(win.from, win.seat, value * (PLAYER_COUNT - 1));
    }
}

void Guangdong::announceEnd(Hand& hand, StopRoundBd end) {
    const HandState& state = hand.state();
    const Seats& seats = hand.seats();
    HandResult& result = end.iResult;
    result.iPlayType = customs().playType;
    for (const ServerSeat seat : kServerSeats) {
        PlayerResult& player = result.iPlayerResult[seats[seat].id()];
        player.iGfxyMoney = m_kongMoney[seat];
        player.iDoubleNum = 1;
    }
    if (isPushDown() && !state.wins.empty()) {
        const Win& win = state.wins.front();
        PlayerResult& winner = result.iPlayerResult[seats[win.seat].id()];
        result.iGD_HuUserId = seats[win.seat].id();
        if (!win.score.fans.empty()) result.iGD_TDH_BigFan = win.score.fans.front();
        if (win.kind == kOpePengGangHu) result.iBeiQiangUserId = seats[win.from].id();
        result.iGD_Horse_Flag = !m_horses.empty();
        if (!m_horses.empty()) winner.iHorseResult = m_horses;
    }
    if (!isPushDown()) {
        for (const Win& win : state.wins) {
            // Entries go by user id, so several winners on one tile do not overwrite one another.
            result.iGD_JPH_HuInfos[seats[win.seat].id()] = {.iUserId = seats[win.seat].id(),
                                                            .iCard = win.tile,
                                                            .iPaoUserId = seats[win.from].id(),
                                                            .iFanNum = multipleOf(win)};
        }
    }
    // The packet is moved away here, and result refers into it, so all fields must be filled
    // before this call.
    RuleSet::announceEnd(hand, std::move(end));
}

} // namespace mj::standin
