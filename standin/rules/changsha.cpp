/*
 * Scores Changsha wins and settles their coins, the kongs and the bird. `beginHand` clears the
 * tallies, `onMeld` pays for kongs as they are made, and `payWins` pays the winners. Both add what
 * was paid to `m_bills`, counted in stakes, and `announceEnd` copies the tallies and the bird into
 * the result. When one draw is left, `beginTurn` offers that tile round the table instead of
 * dealing it.
 */
#include "standin/rules/changsha.h"

#include "protocol/packets/play.h"
#include "protocol/packets/stop_round.h"
#include "standin/play/bot.h"
#include "standin/play/hand.h"
#include "standin/play/pace.h"

namespace mj::standin {
namespace {

bool isTwoFiveEight(Tile tile) {
    return tile.isNumber() && (tile.rank() == 2 || tile.rank() == 5 || tile.rank() == 8);
}

/// A pair of 2, 5 or 8 beside the sets: what a small hu needs.
bool hasGeneralPair(const TileCounts& concealed) {
    // False if the tiles cannot be split into sets and a pair at all, as with most hands of seven
    // pairs.
    return std::ranges::any_of(arrangements(concealed),
                               [](const Arrangement& way) { return isTwoFiveEight(way.pair); });
}

bool allPungs(const HandState& state, ServerSeat seat, const TileCounts& concealed) {
    // A kong passes as a pung here, and a chow rules the pattern out.
    const bool meldsArePungs =
        std::ranges::none_of(state[seat].melds, [](const Meld& meld) { return (meld.kind & kOpeAnyChi) != 0; });
    // One way without chows is enough: 222 333 444 55 can also be read as 234 three times.
    return meldsArePungs &&
           std::ranges::any_of(arrangements(concealed), [](const Arrangement& way) { return way.chows.empty(); });
}

} // namespace

// Counts round from the winner, who is the first seat. Ranks 1, 5 and 9 land on the winner, 2 and
// 6 on the next seat, and 7 goes two seats on, since (7 - 1) % 4 is 2. A rank below 1 counts as 1.
ServerSeat Changsha::birdSeat(ServerSeat winner, Tile bird) {
    ServerSeat seat = winner;
    for (int step = 0; step < (std::max(bird.rank(), 1) - 1) % PLAYER_COUNT; ++step) seat = seat.next();
    return seat;
}

int Changsha::missing(ServerSeat seat, const TileCounts& concealed, int melds) const {
    return RuleSet::missing(seat, concealed, melds);
}

std::optional<Score> Changsha::score(const HandState& state, const Win& win, const TileCounts& concealed) const {
    const SeatState& own = state[win.seat];
    Tiles all;
    for (const Tile tile : concealed.kinds()) all.push_back(tile);
    // One tile stands for the meld, which is enough to compare suits because a meld stays within
    // one suit.
    for (const Meld& meld : own.melds) all.push_back(meld.tile);
    const bool oneSuit = std::ranges::all_of(all, [&](Tile tile) { return tile.suit() == all.front().suit(); });
    bool all258 = std::ranges::all_of(concealed.kinds(), isTwoFiveEight);
    for (const Meld& meld : own.melds) all258 = all258 && !(meld.kind & kOpeAnyChi) && isTwoFiveEight(meld.tile);
    // A single meld rules it out, as all the pairs must be concealed.
    const bool sevenPairs = own.melds.empty() && missingForSevenPairs(concealed) == 0;

    // Big patterns add up, so seven pairs in one suit earn `kBigPoints` twice. They need no
    // particular pair.
    Score score;
    if (allPungs(state, win.seat, concealed)) score.add({kAllPungs, kBigPoints});
    if (all258) score.add({kAll258, kBigPoints});
    if (oneSuit) score.add({kOneSuit, kBigPoints});
    if (sevenPairs) score.add({kSevenPairs, kBigPoints});
    if (win.isSelfDrawn() && win.isLastTile) score.add({kSeaBottomDraw, kBigPoints});
    if (win.isSelfDrawn() && win.isAfterKong) score.add({kKongDraw, kBigPoints});
    if (win.kind == kOpePengGangHu) score.add({kRobbedKong, kBigPoints});
    if (score.fans.empty()) {
        // A small hu stands on a pair of 2, 5 or 8.
        if (!hasGeneralPair(concealed)) return std::nullopt;
        score.add({kSmallHu, kSmallPoints});
    }
    return score;
}

void Changsha::beginHand(Hand& /*hand*/) {
    m_bills = {};
    m_bird.reset();
}

void Changsha::beginTurn(Hand& hand, ServerSeat seat) {
    // The last tile is not drawn but offered, beginning with the player whose turn it is.
    if (hand.state().wall.drawsLeft() == 1) return offerSeaBottom(hand, seat, 0);
    hand.draw(seat, DrawKind::Ordinary);
}

// `asked` counts those who have declined. When it reaches the number of players, the hand ends
// without the tile being drawn.
void Changsha::offerSeaBottom(Hand& hand, ServerSeat seat, int asked) {
    if (asked == PLAYER_COUNT) return hand.finish();
    const auto& seats = hand.seats();
    seats.broadcast(HaiDiManYouBd{.iCode = ManYouCode::Hidden, .iUserId = seats[seat].id()});
    // Follows the broadcast, so that the player asked sees the offer after the general message.
    seats.send(seat, HaiDiManYouBd{.iCode = ManYouCode::Offered, .iUserId = seats[seat].id()});
    Question question{.lapse = RequestOperate{}};
    question.accept = [this, &hand, seat, asked](const Move& move) {
        const auto* request = std::get_if<RequestOperate>(&move);
        // Returning false refuses the move, and the question stays open for a proper answer.
        if (!request || (request->iOpValue != kOpeCancel && request->iOpValue != kOpeManYou)) return false;
        if (request->iOpValue == kOpeCancel) {
            hand.after(kDiscardTime, [this, &hand, seat, asked] { offerSeaBottom(hand, seat.next(), asked + 1); });
            return true;
        }
        // The tile is shown to all, and whoever roamed for it keeps it: it wins, or the hand is drawn.
        const auto& seats = hand.seats();
        // Looks at the tile without taking it, a scripted one first. The draw itself comes after
        // the pause below.
        const Tile last = hand.script().peekDraw(seat).value_or(hand.state().wall.tiles().front());
        seats.broadcast(HaiDiManYouBd{.iCode = ManYouCode::Shown, .iCard = last, .iUserId = seats[seat].id()});
        hand.after(kDiscardTime, [&hand, seat] { hand.draw(seat, DrawKind::Kept); });
        return true;
    };
    question.advise = [&hand, seat]() -> Move {
        const OpValue scripted = hand.script().takeClaim(seat, kOpeManYou);
        // A person follows the script alone. The judgement below is for bots.
        if (scripted || !hand.seats()[seat].isBot()) return RequestOperate{scripted};
        // A bot that is ready roams.
        const SeatState& own = hand.state()[seat];
        // Ready means at most one tile short of a win. Such a bot roams only if the script lets
        // bots compete.
        const bool ready = hand.referee().rules().missing(seat, TileCounts(own.tiles), own.meldCount()) <= 1;
        return RequestOperate{ready && hand.script().botsCompete ? kOpeManYou : kOpeCancel};
    };
    hand.questions().ask(seat, std::move(question));
}

// Melds other than kongs cost nothing here. A kong is paid at once by all the others, whoever wins
// later.
void Changsha::onMeld(Hand& hand, ServerSeat seat, const Meld& meld) {
    if (!(meld.kind & kOpeAnyGang)) return;
    const bool concealed = meld.kind == kOpeAnGang;
    const Coins each = (concealed ? kConcealedKongPoints : kExposedKongPoints) * hand.state().stake;
    GfxyBd money{.iUserId = hand.seats()[seat].id(), .iGangType = concealed ? GangType::Rain : GangType::Wind};
    for (const ServerSeat payer : seatsAfter(seat)) {
        const Coins paid = hand.pay(payer, seat, each);
        money.iTurnMoney += paid;
        money.iGfxyFees.push_back({hand.seats()[payer].id(), -paid, hand.seats()[payer].coins()});
        // Books what `pay` returned rather than `each`, counted in stakes: 20 coins at a stake of
        // 10 are 2. The floor of 1 avoids a division by zero.
        m_bills[payer].kongs -= static_cast<int>(paid / std::max<Coins>(hand.state().stake, 1));
    }
    m_bills[seat].kongs += static_cast<int>(money.iTurnMoney / std::max<Coins>(hand.state().stake, 1));
    money.iMoney = hand.seats()[seat].coins();
    hand.seats().broadcast(money);
}

// Needs at least one win. Several wins share one bird, counted from the first winner.
void Changsha::payWins(Hand& hand, const std::vector<Win>& wins) {
    const HandState& state = hand.state();
    const Win& first = wins.front();
    // The bird is the wall's next tile, or the winning one when the wall is empty.
    const Tile bird = state.wall.tiles().empty() ? first.tile : state.wall.tiles().front();
    const ServerSeat landed = birdSeat(first.seat, bird);
    // A self-drawn win is paid by all three others, so wherever the bird lands it hits. After a
    // discard it has to land on the winner or the discarder.
    const bool isPayer = first.isSelfDrawn() ? landed != first.seat : landed == first.from;
    const bool hit = landed == first.seat || isPayer;
    m_bird = BirdCatch{.iZhaNiaoStatus = hit, .iNiaoCard = bird, .iZhaNiaoUid = hand.seats()[landed].id()};

    for (const Win& win : wins) {
        int patterns = 0;
        int base = 0;
        // `score` gives a small hu only when there is no big pattern, so for its results one of
        // the two sums is 0.
        for (const Fan& fan : win.score.fans) (fan.iFanId == kSmallHu ? base : patterns) += fan.iFanNum;
        const int points = base + patterns;
        const auto others = seatsAfter(win.seat);
        const auto payers = win.isSelfDrawn() ? std::vector<ServerSeat>(others.begin(), others.end())
                                              : std::vector<ServerSeat>{win.from};
        for (const ServerSeat payer : payers) {
            // On the winner, the bird doubles what each payer owes. On a payer, it doubles that
            // one's share: with 2 points at a stake of 10 he owes 40 and the others 20 each.
            const int doubled = hit && (landed == win.seat || landed == payer) ? 2 : 1;
            const Coins paid = hand.pay(payer, win.seat, points * doubled * state.stake);
            const int units = static_cast<int>(paid / std::max<Coins>(state.stake, 1));
            // Units paid fill the base first, and the rest goes to patterns. The payer's tally
            // gets the same amounts with the sign turned, so the two cancel out.
            const int ofBase = std::min(units, base * doubled);
            m_bills[win.seat].base += ofBase;
            m_bills[win.seat].patterns += units - ofBase;
            m_bills[payer].base -= ofBase;
            m_bills[payer].patterns -= units - ofBase;
        }
    }
}

void Changsha::announceEnd(Hand& hand, StopRoundBd end) {
    for (const ServerSeat seat : kServerSeats) {
        const auto found = end.iResult.iPlayerResult.find(hand.seats()[seat].id());
        // A seat without an entry in the result is passed over.
        if (found == end.iResult.iPlayerResult.end()) continue;
        found->second.iJichuFen = m_bills[seat].base;
        found->second.iFanFen = m_bills[seat].patterns;
        found->second.iGangFen = m_bills[seat].kongs;
    }
    if (!end.isDrawn()) end.iResult.bird = m_bird;
    // Comes last, since the base class gets the result by move and must find it complete.
    RuleSet::announceEnd(hand, std::move(end));
}

} // namespace mj::standin
