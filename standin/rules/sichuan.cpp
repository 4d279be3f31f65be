/*
 * Runs a swap of tiles and the choice of a suit to do without, then scores and settles a hand that
 * goes on past its first win. beforePlay() and chooseLacks() each ask all seats at once, and the
 * answer that finds no question open moves the hand on, ending in the banker's beginTurn().
 * m_seats holds each seat's lack suit and ledger: beginHand() clears it, the judging methods read
 * the suit, and charge() and its callers keep the ledger for the end result and the snapshot.
 * m_type decides whether winners still pay: they do in SCXLMJ and not in SCXZMJ.
 */
#include "standin/rules/sichuan.h"

#include "protocol/packets/deal.h"
#include "standin/play/hand.h"
#include "standin/play/pace.h"
#include "standin/rules/pattern_names.h"
#include "standin/rules/reading.h"

#include <algorithm>

namespace mj::standin {
namespace {

// The chief patterns, by their ids in the rule set's names.
constexpr int kTianHu = 1;
constexpr int kDiHu = 2;
constexpr int kQingLongQiDui = 3;
constexpr int kLongQiDui = 4;
constexpr int kQingQiDui = 5;
constexpr int kQingYaoJiu = 6;
constexpr int kQingDui = 7;
constexpr int kJiangDui = 8;
constexpr int kQingYiSe = 9;
constexpr int kDaiYaoJiu = 10;
constexpr int kQiDui = 11;
constexpr int kDuiDuiHu = 12;
constexpr int kPingHu = 13;
// These two are named in the pattern list, but add a fan to the chief pattern as the ones below do.
constexpr int kJinGouDiao = 14;
constexpr int kHaiDi = 16;
// What adds a fan to any of them. They have no name in the pattern list, which holds only the chief ones.
constexpr int kGen = 101;
// These ids must stay clear of those in the pattern list, since describe() takes an id that it
// finds there for a chief pattern, apart from the two above.
constexpr int kZiMo = 102;
constexpr int kGangShangHua = 103;
constexpr int kGangShangPao = 104;
constexpr int kQiangGang = 105;

constexpr Coins kRainPerPayer = 2; ///< a concealed kong, in stakes
constexpr Coins kWindPerPayer = 1; ///< a kong added to a pung
// In stakes too, but paid by the discarder alone.
constexpr Coins kKongOnDiscard = 2;

const char* extraName(int id) {
    switch (id) {
    case kGen: return "根";
    case kZiMo: return "自摸";
    case kGangShangHua: return "杠上花";
    case kGangShangPao: return "杠上炮";
    case kQiangGang: return "抢杠胡";
    case kHaiDi: return "海底捞月";
    case kJinGouDiao: return "金钩吊";
    default: return "";
    }
}

bool holdsSuit(const Tiles& tiles, DingQueType lack) {
    return std::ranges::any_of(tiles, [lack](Tile tile) { return tile.belongsTo(lack); });
}

/// The suit of which the hand holds the fewest tiles but at least `atLeast`, the lowest on a tie.
Suit scarcestSuit(const Tiles& hand, int atLeast) {
    std::optional<Suit> best;
    std::ptrdiff_t fewest = 0;
    for (const Suit suit : {Suit::Characters, Suit::Dots, Suit::Bamboo}) {
        const auto count = std::ranges::count_if(hand, [suit](Tile tile) { return tile.suit() == suit; });
        // With 5 characters, 2 dots and 6 bamboo, a minimum of 3 gives characters and a minimum of
        // 0 gives dots. Where 0 is allowed, a suit that is absent altogether wins.
        if (count < atLeast || (best && count >= fewest)) continue;
        best = suit;
        fewest = count;
    }
    return best.value_or(Suit::Characters);
}

Tiles swapSuggestion(const Tiles& hand) {
    // The thirteen or more tiles of a dealt hand put at least five in some suit, so the suggestion
    // is full and passes the checks that beforePlay() makes on an answer.
    const Suit suit = scarcestSuit(hand, Sichuan::kSwapCount);
    Tiles chosen;
    for (const Tile tile : hand) {
        if (tile.suit() == suit && std::ssize(chosen) < Sichuan::kSwapCount) chosen.push_back(tile);
    }
    return chosen;
}

DingQueType lackSuggestion(const Tiles& hand) {
    // The cast relies on DingQueType giving the three number suits the same values as Suit.
    return static_cast<DingQueType>(static_cast<int>(scarcestSuit(hand, 0)));
}

bool isTerminalSet(Tile lowest, bool isChow) {
    // A chow is known by its lowest tile, so 7 stands for 789. For a pung or the pair, the rank
    // itself must be 1 or 9.
    return isChow ? lowest.rank() == 1 || lowest.rank() == 7 : lowest.rank() == 1 || lowest.rank() == 9;
}

/// The chief pattern of one reading, and the fours of a kind it uses up.
std::pair<Fan, int> chiefPattern(const Reading& reading, int roots) {
    // The tile set ends with bamboo, so there are no honours to rule out.
    const bool flush = reading.numberSuits() == 1;
    if (reading.shape == Shape::SevenPairs) {
        // The four of a kind that makes the dragon is reported as used, so score() does not count
        // it again. Seven pairs with two fours are worth 4 + 1 = 5 before other extras.
        if (roots > 0) return {flush ? Fan{kQingLongQiDui, 6} : Fan{kLongQiDui, 4}, 1};
        return {flush ? Fan{kQingQiDui, 5} : Fan{kQiDui, 3}, 0};
    }
    const bool terminals = isTerminalSet(reading.pair, false) &&
                           std::ranges::all_of(reading.chows, [](Tile t) { return isTerminalSet(t, true); }) &&
                           std::ranges::all_of(reading.pungs, [](Tile t) { return isTerminalSet(t, false); });
    // Asked before the plain flush and the plain terminals, which would otherwise claim the hand
    // for 3 fans.
    if (flush && terminals) return {{kQingYaoJiu, 5}, 0};
    if (reading.isAllPungs()) {
        const bool twoFiveEight =
            std::ranges::all_of(reading.tiles, [](Tile t) { return t.rank() == 2 || t.rank() == 5 || t.rank() == 8; });
        // This cannot hide the 2-5-8 pattern: one suit has three such kinds, while four pungs and
        // a pair need five.
        if (flush) return {{kQingDui, 4}, 0};
        if (twoFiveEight) return {{kJiangDui, 5}, 0};
        return {{kDuiDuiHu, 2}, 0};
    }
    if (flush) return {{kQingYiSe, 3}, 0};
    if (terminals) return {{kDaiYaoJiu, 3}, 0};
    return {{kPingHu, 1}, 0};
}

bool isFirstTurn(const HandState& state) {
    return std::ranges::all_of(state.seats,
                               [](const SeatState& seat) { return seat.river.empty() && seat.melds.empty(); });
}

} // namespace

// Both games share these rules and differ in what a winner does next: in SCXLMJ he plays on with
// his tiles, in SCXZMJ he leaves. m_type is kept because the payments depend on it as well.
Sichuan::Sichuan(GameType type)
    : RuleSet({.playType =
                   ScmjPlayType::DingQue | ScmjPlayType::Huan3 | (type == GameType::SCXLMJ ? ScmjPlayType::XueLiu : 0),
               .lastSuit = Suit::Bamboo,
               .hasChows = false,
               .severalWinners = true,
               .afterWin = type == GameType::SCXLMJ ? AfterWin::WinnerStays : AfterWin::WinnerLeaves}),
      m_type(type) {}

// Judging tiles

int Sichuan::missing(ServerSeat seat, const TileCounts& concealed, int melds) const {
    const DingQueType lack = m_seats[seat].lack;
    // No suit is chosen until chooseLacks() has its answer, and till then the hand is judged by
    // the common shapes.
    if (lack == DingQueType::NONE) return RuleSet::missing(seat, concealed, melds);
    // Every tile of the lack suit has to go before the hand can win.
    TileCounts kept = concealed;
    int lacking = 0;
    for (const Tile tile : concealed.kinds()) {
        if (!tile.belongsTo(lack)) continue;
        lacking += concealed[tile];
        kept.add(tile, -concealed[tile]);
    }
    // A single tile of the lack suit keeps the result above 0, so such a hand never counts as
    // complete, in line with score().
    return RuleSet::missing(seat, kept, melds) + lacking;
}

// Empty if the tiles cannot win. Otherwise every reading gets one chief pattern plus its extras,
// and the reading with the highest capped total is returned.
std::optional<Score> Sichuan::score(const HandState& state, const Win& win, const TileCounts& concealed) const {
    const SeatState& own = state[win.seat];
    const DingQueType lack = m_seats[win.seat].lack;
    // Melds count as well as concealed tiles, both for the suits and for the fours of a kind.
    TileCounts all = concealed;
    for (const Meld& meld : own.melds) {
        for (const Tile tile : meld.tiles()) all.add(tile);
    }
    if (lack != DingQueType::NONE && holdsSuit(all.kinds(), lack)) return std::nullopt;
    // This decides only while no lack suit is chosen. With one chosen, the test above has already
    // confined the hand to two suits.
    if (std::ranges::count_if(std::array{Suit::Characters, Suit::Dots, Suit::Bamboo}, [&](Suit suit) {
            return std::ranges::any_of(all.kinds(), [suit](Tile tile) { return tile.suit() == suit; });
        }) > 2)
        return std::nullopt;

    // A four counts however it is split: a melded pung of 5s with the last 5 in a concealed 456 is
    // a root as well.
    const int roots = static_cast<int>(std::ranges::count_if(all.kinds(), [&](Tile tile) { return all[tile] == 4; }));
    std::optional<Score> best;
    for (const Reading& reading : readings(state, win, concealed)) {
        if (reading.shape == Shape::ThirteenOrphans) continue;
        auto [chief, usedRoots] = chiefPattern(reading, roots);
        Score score;
        const bool heavenly = win.isSelfDrawn() && isFirstTurn(state);
        if (heavenly) chief = win.seat == state.banker ? Fan{kTianHu, kMaxFan} : Fan{kDiHu, kMaxFan};
        // The chief goes in first, because payWins() reads its fans from the front of the list.
        score.add(chief);
        // A first-turn win stands at the cap by itself, so extras could not raise it and are not
        // listed.
        if (!heavenly) {
            // Starts behind the roots that the chief pattern used up. Seven pairs with two fours,
            // self-drawn, come to 4 + 1 + 1 = 6 before the cap.
            for (int root = usedRoots; root < roots; ++root) score.add({kGen, 1});
            if (win.isSelfDrawn()) score.add({kZiMo, 1});
            if (win.isSelfDrawn() && win.isAfterKong) score.add({kGangShangHua, 1});
            if (win.kind == kOpeHu && win.isAfterKong) score.add({kGangShangPao, 1});
            if (win.kind == kOpePengGangHu) score.add({kQiangGang, 1});
            if (win.isLastTile) score.add({kHaiDi, 1});
            // Every set laid out, and the pair waited on alone.
            if (reading.isAllPungs() && own.meldCount() == kSetsInHand) score.add({kJinGouDiao, 1});
        }
        score.total = std::min(score.total, kMaxFan);
        // Totals are compared after the cap, so of two readings that both reach it the first one
        // is kept and shown.
        if (!best || score.total > best->total) best = std::move(score);
    }
    return best;
}

bool Sichuan::mayDiscard(const HandState& state, ServerSeat seat, Tile tile) const {
    const DingQueType lack = m_seats[seat].lack;
    // While the hand holds tiles of the lack suit, only those may go; once they are gone, every
    // tile passes. Either way at least one tile can be discarded.
    return !holdsSuit(state[seat].tiles, lack) || tile.belongsTo(lack);
}

bool Sichuan::mayMeld(ServerSeat seat, Tile tile) const {
    // Together with mayDiscard() this keeps the lack suit out of the melds, which is why the
    // checks at the end look only at the tiles in hand.
    return !tile.belongsTo(m_seats[seat].lack);
}

// Returns the chief pattern's name and the extras as texts such as "自摸+1". The names listed for
// SCXZMJ serve both games.
std::pair<std::string, std::vector<std::string>> Sichuan::describe(const Score& score) {
    const auto names = patternNames(GameType::SCXZMJ);
    std::pair<std::string, std::vector<std::string>> text;
    for (const Fan& fan : score.fans) {
        const auto named = names.find(fan.iFanId);
        // These two are in the name list but count as extras. Without the exception one of them
        // could be taken for the headline.
        const bool isChief = named != names.end() && fan.iFanId != kHaiDi && fan.iFanId != kJinGouDiao;
        if (isChief && text.first.empty()) {
            text.first = named->second;
        } else {
            text.second.push_back(std::string(extraName(fan.iFanId)) + "+" + std::to_string(fan.iFanNum));
        }
    }
    return text;
}

// Before play: the swap of three, then the lack suits

void Sichuan::beginHand(Hand&) {
    // Clears the lack suits along with the ledgers, so nothing is carried over from the hand
    // before.
    m_seats = {};
}

// Asks all four seats at once for tiles to pass on. Nothing moves until the last answer is in; the
// swap is then done in one go and chooseLacks() follows after a pause.
void Sichuan::beforePlay(Hand& hand) {
    for (const ServerSeat seat : kServerSeats) {
        hand.seats().send(seat, SwapCardStartBd{.iHuanNum = kSwapCount,
                                                .iHuanTime = kSwapTime,
                                                .iHuanCards = swapSuggestion(hand.state()[seat].tiles)});
    }
    // Shared by the four handlers, which outlive this call; each fills in its own seat's tiles.
    auto given = std::make_shared<BySeat<Tiles>>();
    for (const ServerSeat seat : kServerSeats) {
        const auto accept = [this, &hand, given, seat](const Move& move) {
            const auto* request = std::get_if<SwapCardReq>(&move);
            // Returning false refuses the answer. It must hold exactly kSwapCount tiles of one
            // suit, all from the hand.
            if (!request || std::ssize(request->cards) != kSwapCount) return false;
            // Tiles are struck off a copy, so that a tile offered twice must be held twice, and a
            // refused answer leaves the hand untouched.
            Tiles rest = hand.state()[seat].tiles;
            for (const Tile tile : request->cards) {
                if (tile.suit() != request->cards.front().suit() || !removeOne(rest, tile)) return false;
            }
            (*given)[seat] = request->cards;
            // Others are still choosing, so this answer is only stored.
            if (hand.questions().anyOpen()) return true;
            // Everyone passes the tiles to the player opposite.
            for (const ServerSeat giver : kServerSeats) {
                for (const Tile tile : (*given)[giver]) removeOne(hand.state()[giver].tiles, tile);
            }
            for (const ServerSeat giver : kServerSeats) {
                // Among four seats the one opposite is two steps on in either direction. The same
                // step therefore finds the receiver here and, further down, the giver whose tiles
                // each seat is shown.
                Tiles& tiles = hand.state()[giver.next().next()].tiles;
                tiles.insert(tiles.end(), (*given)[giver].begin(), (*given)[giver].end());
            }
            for (const ServerSeat seat : kServerSeats) {
                Tiles& tiles = hand.state()[seat].tiles;
                // The new tiles were appended, so the hand is put back in order before it is sent.
                std::sort(tiles.begin(), tiles.end());
                hand.seats().send(seat, SwapCardRsp{tiles, (*given)[seat.next().next()]});
            }
            hand.after(kSwapShowTime, [this, &hand] { chooseLacks(hand); });
            return true;
        };
        const SwapCardReq suggested{swapSuggestion(hand.state()[seat].tiles)};
        // The suggestion already sent to the client also serves as the advice and as the answer on
        // a lapse.
        hand.questions().ask(seat, {.accept = accept,
                                    .advise = [suggested] { return suggested; },
                                    .limit = kSwapTime,
                                    .lapse = suggested,
                                    .leadTime = kSwapLead});
    }
}

// Asks every seat for its lack suit, in the same way as the swap: answers are stored as they come,
// and the last one starts the play.
void Sichuan::chooseLacks(Hand& hand) {
    for (const ServerSeat seat : kServerSeats) {
        const DingQueType suggested = lackSuggestion(hand.state()[seat].tiles);
        hand.seats().send(seat, DingQueStartBd{suggested});
        const auto accept = [this, &hand, seat](const Move& move) {
            const auto* request = std::get_if<DingQueSelectReq>(&move);
            // NONE is refused because missing() and score() read it as no suit chosen.
            if (!request || request->iQueType == DingQueType::NONE) return false;
            m_seats[seat].lack = request->iQueType;
            if (hand.questions().anyOpen()) return true;
            // The suits are announced together, so no seat learns another's choice while it can
            // still make its own.
            DingQueResultBd result;
            for (const ServerSeat each : kServerSeats)
                result.iQueInfos.push_back({hand.seats()[each].id(), lackOf(each)});
            hand.seats().broadcast(result);
            // Takes the place of the base class's beforePlay(), which this rule set does not call.
            hand.after(kLackShowTime, [this, &hand] { beginTurn(hand, hand.state().banker); });
            return true;
        };
        const DingQueSelectReq choice{suggested};
        hand.questions().ask(seat, {.accept = accept, .advise = [choice] { return choice; }, .lapse = choice});
    }
}

// Money

Coins Sichuan::stakeFor(const Hand& hand, int fan) const {
    // Each fan beyond the first doubles the stake: at a stake of 10, 1 fan costs 10 and 3 fans
    // cost 40. Clamping also keeps the shift from going negative when `fan` is 0.
    return hand.state().stake << (std::clamp(fan, 1, kMaxFan) - 1);
}

// Returns what was paid, which callers book apart from the amount owed. The theoretical balances
// take the full amount on both sides and so sum to zero over the table; coins moved by a direct
// call of pay() would be absent from them.
Coins Sichuan::charge(Hand& hand, ServerSeat from, ServerSeat to, Coins amount) {
    m_seats[from].theoretical -= amount;
    m_seats[to].theoretical += amount;
    return hand.pay(from, to, amount);
}

// The seats that have not won yet. Only these take part in the checks at the end, as payers and as
// receivers.
std::vector<ServerSeat> Sichuan::undecided(const Hand& hand) const {
    std::vector<ServerSeat> seats;
    for (const ServerSeat seat : kServerSeats) {
        if (!hand.state()[seat].hasWon) seats.push_back(seat);
    }
    return seats;
}

// A kong is paid for as soon as it stands. At a stake of 10, a concealed one takes 20 from each
// payer and an added one 10, while one made on a discard takes 20 from the discarder alone.
void Sichuan::onMeld(Hand& hand, ServerSeat seat, const Meld& meld) {
    if (!(meld.kind & kOpeAnyGang)) return;
    GfxyBd packet{.iUserId = hand.seats()[seat].id(),
                  .iGangType = meld.kind == kOpeAnGang ? GangType::Rain : GangType::Wind,
                  .iZiGang = meld.kind == kOpePengGang};
    std::vector<std::pair<ServerSeat, Coins>> payers;
    if (meld.kind == kOpePengGang) {
        payers.emplace_back(meld.from, kKongOnDiscard * hand.state().stake);
    } else {
        const Coins each = (meld.kind == kOpeAnGang ? kRainPerPayer : kWindPerPayer) * hand.state().stake;
        for (const ServerSeat other : seatsAfter(seat)) {
            // A winner in SCXZMJ is done with the hand and pays for no more kongs; in SCXLMJ he
            // still does.
            if (hand.referee().isInPlay(other) && !(m_type == GameType::SCXZMJ && hand.state()[other].hasWon))
                payers.emplace_back(other, each);
        }
    }
    Ledger& own = m_seats[seat];
    // Holds the latest kong only, so that payWins() passes on that one and not the sum of all.
    own.lastKongGain = 0;
    for (const auto& [payer, amount] : payers) {
        const Coins paid = charge(hand, payer, seat, amount);
        // Each fee is booked twice for both sides, as owed and as paid, with opposite signs.
        // lastKongGain adds up the coins that came in, as only these can be handed on.
        own.kongMoney += amount;
        own.realKongMoney += paid;
        m_seats[payer].kongMoney -= amount;
        m_seats[payer].realKongMoney -= paid;
        own.lastKongGain += paid;
        packet.iTurnMoney += paid;
        packet.iGfxyFees.push_back({hand.seats()[payer].id(), -paid});
    }
    // Where nobody has to pay, no packet goes out.
    if (!payers.empty()) hand.seats().broadcast(packet);
}

// Settles the wins in order and reports them in one packet. Each win is also recorded in the
// winner's ledger, from which announceEnd() and completeSnapshot() list it later.
void Sichuan::payWins(Hand& hand, const std::vector<Win>& wins) {
    StopRoundScGameBd settled;
    for (const Win& win : wins) {
        const Account& account = *hand.seats()[win.seat].account;
        const auto [name, extras] = describe(win.score);
        ScHuInfo info{.iUserId = account.id,
                      .iExp = account.exp,
                      .iLevel = account.level,
                      .iHuType = win.isSelfDrawn() ? ScHuType::SelfDrawnDoubled : ScHuType::OnDiscard,
                      .iHuCard = win.tile,
                      .iFanStr = name,
                      .iFanNum = win.score.fans.front().iFanNum,
                      .iFanExtra = extras,
                      .iFanAllNum = win.score.total,
                      .iQiangGangHu = win.kind == kOpePengGangHu};
        ScWinInfo record{.iHuType = info.iHuType,
                         .iHuCard = win.tile,
                         .iIsQiangGangHu = info.iQiangGangHu,
                         .iFanStr = name,
                         .iFanNum = info.iFanNum,
                         .iFanExtra = extras,
                         .iFanAllCount = win.score.total};

        std::vector<ServerSeat> losers;
        if (win.isSelfDrawn()) {
            for (const ServerSeat other : seatsAfter(win.seat)) {
                // The same rule as for kongs: those who won earlier pay in SCXLMJ but not in
                // SCXZMJ.
                if (hand.referee().isInPlay(other) && !(m_type == GameType::SCXZMJ && hand.state()[other].hasWon))
                    losers.push_back(other);
            }
        } else {
            losers.push_back(win.from);
        }
        // This is the price for each loser, not a sum to be shared. With 3 fans at a stake of 10,
        // a self-drawn win against three players brings 120.
        const Coins amount = stakeFor(hand, win.score.total);
        for (const ServerSeat loser : losers) {
            const Coins paid = charge(hand, loser, win.seat, amount);
            info.iLoseInfos.push_back({hand.seats()[loser].id(), -paid});
            // The record keeps both the owed and the paid amount, while the packet sent now shows
            // only what was paid.
            record.iBeiHuInfos.push_back({hand.seats()[loser].id(), -amount, -paid});
            record.iTurnMoney += amount;
            record.iRealTurnMoney += paid;
            info.iTurnMoney += paid;
        }
        // A win on the discard after a kong takes what that kong brought.
        if (win.kind == kOpeHu && win.isAfterKong && m_seats[win.from].lastKongGain > 0) {
            Ledger& konger = m_seats[win.from];
            const Coins passed = charge(hand, win.from, win.seat, konger.lastKongGain);
            konger.transferred -= konger.lastKongGain;
            konger.realTransferred -= passed;
            m_seats[win.seat].transferred += konger.lastKongGain;
            m_seats[win.seat].realTransferred += passed;
            // Cleared once it is handed over, so if several win on the same discard, the first in
            // `wins` takes the kong's money and the others find none.
            konger.lastKongGain = 0;
            info.iHjzyMoney = passed;
        }
        m_seats[win.seat].wins.push_back(std::move(record));

        // Blood-flow keeps the tiles that were won in the rivers, marked.
        const Tiles& river = hand.state()[win.from].river;
        if (m_type == GameType::SCXLMJ && &win == &wins.front() && !river.empty())
            m_seats[win.from].wonDiscards.push_back(river.size() - 1);
        settled.iHuInfos.push_back(std::move(info));
    }
    hand.seats().broadcast(settled);
}

void Sichuan::payAtEnd(Hand& hand) {
    // Only a wall that ran out leaves players to check.
    if (hand.state().wall.canDraw()) return;
    checkFlowerPigs(hand);
    checkBigCalls(hand);
}

// A pig is an undecided player who still holds tiles of his lack suit. He pays the top stake to
// each undecided player who holds none; with two pigs and two others that makes four payments, and
// none between the pigs.
void Sichuan::checkFlowerPigs(Hand& hand) {
    const auto seats = undecided(hand);
    const Coins amount = stakeFor(hand, kMaxFan);
    for (const ServerSeat pig : seats) {
        if (!holdsSuit(hand.state()[pig].tiles, m_seats[pig].lack)) continue;
        for (const ServerSeat checker : seats) {
            if (checker == pig || holdsSuit(hand.state()[checker].tiles, m_seats[checker].lack)) continue;
            const Coins paid = charge(hand, pig, checker, amount);
            m_seats[checker].flowerPigs.push_back({hand.seats()[checker].id(), hand.seats()[pig].id(), amount, paid});
        }
    }
}

// Each undecided player who is not ready pays those who are. The price is the receiver's best
// possible win, so waits worth 2 and 4 fans are charged as 4, within the cap.
void Sichuan::checkBigCalls(Hand& hand) {
    const auto seats = undecided(hand);
    // Stays 0 for a hand that is not ready or still holds its lack suit, so such a seat receives
    // nothing below. All seats are judged before the first payment.
    BySeat<int> bestFan{};
    for (const ServerSeat seat : seats) {
        if (holdsSuit(hand.state()[seat].tiles, m_seats[seat].lack)) continue;
        for (const TingHint& hint : hand.referee().waits(seat, TileCounts(hand.state()[seat].tiles)))
            bestFan[seat] = std::max(bestFan[seat], hint.iFan);
    }
    for (const ServerSeat idle : seats) {
        // A flower pig has paid already; a ready hand is no big call.
        if (bestFan[idle] > 0 || holdsSuit(hand.state()[idle].tiles, m_seats[idle].lack)) continue;
        for (const ServerSeat checker : seats) {
            if (bestFan[checker] == 0) continue;
            const Coins amount = stakeFor(hand, bestFan[checker]);
            const Coins paid = charge(hand, idle, checker, amount);
            m_seats[checker].bigCalls.push_back(
                {hand.seats()[checker].id(), hand.seats()[idle].id(), bestFan[checker], amount, paid});
        }
    }
}

// Sends the rule set's own end packet in place of `end`, from which it takes over each player's
// basic result. The wins and penalties are filled in from the ledgers.
void Sichuan::announceEnd(Hand& hand, StopRoundBd end) {
    StopRoundScEndBd settled;
    for (const ServerSeat seat : kServerSeats) {
        const SeatState& state = hand.state()[seat];
        const Ledger& ledger = m_seats[seat];
        // at() throws if a player has no entry, so `end` must list all seats.
        PlayerResult player = end.iResult.iPlayerResult.at(hand.seats()[seat].id());
        player.iFansTb.clear();
        player.iHuType = HuType::None;
        // A blood-flow winner played on, and his winning tiles lie elsewhere.
        if (m_type == GameType::SCXLMJ) player.iHandCards = state.tiles;
        for (const Meld& meld : state.melds) player.iOperations.push_back({meld.kind, meld.tile});
        player.iWinInfos = ledger.wins;
        player.iHuaZhuInfos = ledger.flowerPigs;
        player.iDajiaoInfos = ledger.bigCalls;
        player.iGfxyMoney = ledger.kongMoney;
        player.iRealGfxyMoney = ledger.realKongMoney;
        player.iHjzyMoney = ledger.transferred;
        player.iRealHjzyMoney = ledger.realTransferred;
        // What was owed over the hand comes from charge(); the real figure is the seat's own gain.
        player.iTurnMoney = ledger.theoretical;
        player.iRealTurnMoney = state.gain;
        // std::move only casts, so the key is still read from `player` before the assignment
        // empties it.
        settled.iResult.iPlayerResult[player.iUserId] = std::move(player);
    }
    hand.seats().broadcast(settled);
}

// Coming back

void Sichuan::completeSnapshot(const Hand& hand, ReconnSuccess& snapshot) const {
    // Writes into the snapshot through its references. The river lists must already be filled in,
    // because the marks are sized after them.
    const auto fill = [&](ServerSeat seat, SichuanSeat& shown, CardsInfo& cards) {
        const Ledger& ledger = m_seats[seat];
        shown = {.iIsDingQue = true, .iDingQueType = ledger.lack, .iIsHu = hand.state()[seat].hasWon};
        if (!ledger.wins.empty()) {
            // The single fields show the first win; the list below holds every one.
            shown.iHuType = ledger.wins.front().iHuType;
            shown.iHuCard = ledger.wins.front().iHuCard;
        }
        for (const ScWinInfo& win : ledger.wins) shown.iHuInfos.push_back({win.iHuType, win.iFanAllCount, win.iHuCard});

        // One mark for each tile in the river, all plain at first, so that the positions in
        // wonDiscards can be used as indexes.
        cards.iOutCardStateTb.assign(cards.iOutCardTb.size(), DiscardState::Plain);
        for (const std::size_t at : ledger.wonDiscards) {
            if (at < cards.iOutCardStateTb.size()) cards.iOutCardStateTb[at] = DiscardState::WonOn;
        }
    };
    fill(snapshot.iMySeatId, snapshot.sichuan, snapshot.iMyExtraCards);
    for (OtherPlayer& other : snapshot.iOtherPlayers) fill(other.iSeatId, other.sichuan, other.iExtraCards);
    snapshot.iConfig.iPlayType = customs().playType;
}

} // namespace mj::standin
