/*
 * Runs one hand as a chain of questions and delayed steps rather than as a loop. A draw or a meld
 * leads to askTurn, whose accepted answer becomes a discard, a kong, a win or a pass. A discard is
 * handed to the RuleSet through afterDiscard, and nothing here calls offerDiscard in its place.
 * Discards put on offer and added kongs go through askClaims, which leads to grant or to the step
 * that follows when nobody claims. The steps share m_state, and finish closes the chain.
 */
#include "standin/play/hand.h"

#include "standin/play/bot.h"
#include "standin/play/reports.h"

#include <algorithm>

namespace mj::standin {
namespace {

// The meld must exist, since the result of the search is dereferenced unchecked. A chow also
// records a tile, the taken one, so the tile alone does not tell a pung or kong.
Meld& pungOrKongOf(SeatState& seat, Tile tile) {
    return *std::ranges::find_if(seat.melds,
                                 [&](const Meld& meld) { return meld.tile == tile && !(meld.kind & kOpeAnyChi); });
}

} // namespace

// Members are built in the order of their declaration: m_state has to come before m_referee, which
// is given it, and m_random before m_questions, which takes a number from it.
Hand::Hand(Seats& seats, RuleSet& rules, Timeline& timeline, HandSetup setup)
    : m_seats(seats), m_rules(rules), m_timeline(timeline), m_state{.wall = std::move(setup.deal.wall),
                                                                    .banker = setup.banker,
                                                                    .windRound = setup.windRound,
                                                                    .dice = setup.dice,
                                                                    .stake = setup.stake},
      m_script(std::move(setup.deal.script)), m_fee(setup.fee), m_onOver(std::move(setup.onOver)), m_random(setup.seed),
      m_referee(m_state, rules), m_questions(seats, timeline, m_random.next()) {
    for (const ServerSeat seat : kServerSeats) m_state[seat].tiles = std::move(setup.deal.hands[seat]);
}

void Hand::start() {
    BySeat<DealCardBd> deals;
    GameStartBd flowers;
    for (const ServerSeat seat : kServerSeats) {
        // A fee takes at most what is there; a friend room's score, which may be below 0, pays none.
        m_seats[seat].addCoins(-std::clamp<Coins>(m_seats[seat].coins(), 0, m_fee));
        deals[seat] = replaceDealtFlowers(seat);
        flowers.iHuaInfos[seat.index()] = {m_seats[seat].id(), m_state[seat].flowers};
    }
    // By now every seat has paid its fee and had its flowers replaced, so the rules begin with
    // four complete hands. Each deal packet passes through completeDeal before it is sent.
    m_rules.beginHand(*this);
    for (const ServerSeat seat : kServerSeats) {
        m_rules.completeDeal(*this, deals[seat]);
        m_seats.send(seat, deals[seat]);
    }
    m_seats.broadcast(flowers);
    m_rules.beforePlay(*this);
}

DealCardBd Hand::replaceDealtFlowers(ServerSeat seat) {
    SeatState& own = m_state[seat];
    DealCardBd deal{.iShaiziNum = m_state.dice[0] + m_state.dice[1],
                    .iCurQuan = m_state.windRound,
                    .iBankSeatId = m_state.banker,
                    .iHandCards = std::exchange(own.tiles, {}),
                    .iTai = m_fee};
    // The loop reads the packet's copy, which keeps the flowers as dealt, while own.tiles is
    // rebuilt from empty. A replacement is not inserted here because takeFromWall has already done
    // so. If it turns up a flower and then a 5, the flower goes to own.flowers and only the 5 to
    // iBuhuaCards.
    for (const Tile tile : deal.iHandCards) {
        if (tile.isFlower()) {
            own.flowers.push_back(tile);
            deal.iBuhuaCards.push_back(takeFromWall(seat).tile);
        } else {
            insertInOrder(own.tiles, tile);
        }
    }
    return deal;
}

Hand::Drawn Hand::takeFromWall(ServerSeat seat) {
    Drawn drawn;
    // The script is asked again for each tile, flowers included. Flowers are noted twice: in the
    // seat's state for good, and in the result for this draw's packets.
    while ((drawn.tile = m_state.wall.draw(m_script.takeDraw(seat))).isFlower()) {
        drawn.flowers.push_back(drawn.tile);
        m_state[seat].flowers.push_back(drawn.tile);
    }
    insertInOrder(m_state[seat].tiles, drawn.tile);
    return drawn;
}

void Hand::draw(ServerSeat seat, DrawKind kind) {
    if (!m_state.wall.canDraw()) return finish();

    const Drawn drawn = takeFromWall(seat);
    // Set on every draw, so an ordinary one clears what an earlier kong left behind.
    m_state.isAfterKong = kind == DrawKind::Replacement;
    Turn turn{seat, drawn.tile, kind != DrawKind::Kept, m_referee.turnOffer(seat, drawn.tile)};
    if (!turn.endsInDiscard) {
        // With no discard to follow, only a self-drawn win may remain: kongs and hints would lead
        // to moves that such a turn does not have.
        turn.offer = {.operations = turn.offer.operations & kOpeZiMo, .tile = drawn.tile, .win = turn.offer.win};
    }

    OwnGrabCardBd own{.iHuaCards = drawn.flowers,
                      .iCard = drawn.tile,
                      .iOpValue = turn.offer.operations,
                      .iAnCards = turn.offer.concealedKongs,
                      .iBuCards = turn.offer.addedKongs,
                      .iTingInfos = turn.offer.hints,
                      .iIsHaiDi = !turn.endsInDiscard,
                      .bGrabFinalCard = !m_state.wall.canDraw(),
                      .iOperateTime = kOpTime};
    m_rules.completeDraw(*this, own);
    m_seats.send(seat, own);
    for (const ServerSeat other : seatsAfter(seat))
        m_seats.send(other, OtherGrabCardBd{m_seats[seat].id(), drawn.flowers});
    askTurn(turn, kFlowerTime * std::ssize(drawn.flowers));
}

void Hand::passTurn(ServerSeat from) {
    // At least one seat must be in play, or the search never ends. It may come round to the seat
    // it started from.
    ServerSeat seat = from.next();
    while (!m_referee.isInPlay(seat)) seat = seat.next();
    m_rules.beginTurn(*this, seat);
}

void Hand::askTurn(const Turn& turn, Millis leadTime) {
    Question question{.leadTime = leadTime};
    // The turn is captured by copy because the answer comes after askTurn has returned. False
    // means that the move does not fit the turn and has changed nothing.
    question.accept = [this, turn](const Move& move) {
        if (const auto* request = std::get_if<RequestOutCard>(&move)) return discard(turn, *request);
        const auto* request = std::get_if<RequestOperate>(&move);
        return request && operate(turn, *request);
    };
    question.advise = [this, turn] { return adviseTurn(turn); };
    // An offer that lapses is won or passed, and a pass leads through passOffer to a second
    // question, for the discard. With nothing on offer the limit is kOutTime, and the question is
    // forced where the player has no choice: a locked hand, or a turn without a discard.
    if (turn.offer.operations) {
        question.lapse = turn.offer.winOrPass();
    } else {
        question.limit = kOutTime;
        question.isForced = m_state[turn.seat].isLocked() || !turn.endsInDiscard;
    }
    m_questions.ask(turn.seat, std::move(question));
}

Move Hand::adviseTurn(const Turn& turn) {
    const RequestOperate operation = adviseOperation(turn.seat, turn.offer);
    // A seat that wants none of its operations is advised to discard at once, without a pass
    // first: the accept of askTurn takes a discard even while operations are on offer.
    if (operation.iOpValue || !turn.endsInDiscard) return operation;

    const Tiles allowed = m_referee.discards(turn.seat, turn.drawn);
    const bool isBot = m_seats[turn.seat].isBot();
    const auto scripted = isBot ? m_script.takeDiscard(allowed) : std::nullopt;
    const Tile tile = scripted ? *scripted : chooseDiscard(m_referee, turn.seat, turn.offer, allowed);

    // A person's hand is never locked for them: they may come back to it.
    const bool mayDeclare = isBot && (turn.offer.operations & kOpeTing) && turn.offer.hints.contains(tile);
    return RequestOutCard{tile, mayDeclare && (m_script.takeClaim(turn.seat, kOpeTing) ||
                                               (m_script.botsCompete && isWorthDeclaring(turn.offer, tile)))};
}

RequestOperate Hand::adviseOperation(ServerSeat seat, const Offer& offer) {
    if (m_seats[seat].isBot()) {
        // kOpeTing is masked out because a ready hand is declared along with a discard, in
        // adviseTurn, and is no operation by itself.
        const OpValue scripted = m_script.takeClaim(seat, offer.operations & ~kOpeTing);
        for (const RequestOperate& choice : offer.choices()) {
            if (choice.iOpValue == scripted) return choice;
        }
        if (!m_script.botsCompete) return {};
    }
    return chooseOperation(m_referee, seat, offer);
}

bool Hand::discard(const Turn& turn, const RequestOutCard& request) {
    SeatState& own = m_state[turn.seat];
    // A seat that is already ready may send the flag again; it is ignored, not refused. Every
    // check comes before the first change, so a refused discard leaves the hand as it was.
    const bool declares = request.iIsTing && !own.isTing;
    if (!turn.endsInDiscard || !contains(m_referee.discards(turn.seat, turn.drawn), request.iCard)) return false;
    if (declares && !(m_rules.customs().declaresTing && turn.offer.hints.contains(request.iCard))) return false;

    removeOne(own.tiles, request.iCard);
    own.river.push_back(request.iCard);
    own.isTing |= declares;
    m_rules.afterDiscard(*this, turn.seat, request.iCard);
    return true;
}

bool Hand::operate(const Turn& turn, const RequestOperate& request) {
    // A pass needs something to pass up. When only a discard is due it is refused, as it would
    // just bring the same question again.
    const bool mayPass = turn.offer.operations || !turn.endsInDiscard;
    if (request.iOpValue == kOpeCancel ? !mayPass : !turn.offer.allows(request)) return false;

    switch (request.iOpValue) {
    case kOpeZiMo: win({*turn.offer.win}); break;
    case kOpeAnGang: makeMeld(turn.seat, {kOpeAnGang, request.iCard, turn.seat}); break;
    case kOpeBuGang: addToPung(turn.seat, request.iCard); break;
    default: passOffer(turn);
    }
    return true;
}

void Hand::passOffer(Turn turn) {
    if (!turn.endsInDiscard) return passTurn(turn.seat);

    // The hints stay: the client lets a player who has passed up a win still declare a ready hand.
    turn.offer = {.hints = std::move(turn.offer.hints)};
    m_seats.broadcast(OperateCancelBd{m_seats[turn.seat].id(), turn.seat, kOutTime});
    askTurn(turn, {});
}

void Hand::offerDiscard(ServerSeat seat, Tile tile) {
    BySeat<Offer> offers;
    for (const ServerSeat other : seatsAfter(seat)) offers[other] = m_referee.discardOffer(other, seat, tile);
    announceDiscard(seat, tile, offers);
    askClaims(seat, offers, [this, seat] { passTurn(seat); });
}

void Hand::announceDiscard(ServerSeat seat, Tile tile, const BySeat<Offer>& offers) {
    OutCardBd packet{.iUserId = m_seats[seat].id(),
                     .iCard = tile,
                     .iIsTing = m_state[seat].isTing,
                     .iIsAi = m_seats[seat].isTrustee,
                     .iOperateTime = kOpTime};
    m_rules.completeDiscard(*this, seat, packet);
    for (const ServerSeat receiver : kServerSeats) {
        // One packet serves all receivers, so this must be overwritten for each, or a player would
        // see what another may claim.
        packet.iOpValue = offers[receiver].operations;
        m_seats.send(receiver, packet);
    }
}

void Hand::askClaims(ServerSeat giver, const BySeat<Offer>& offers, std::function<void()> ifUnclaimed) {
    const auto claims = std::make_shared<Claims>(giver, offers, m_rules.customs().severalWinners);
    // Settled before anyone has answered means that nobody has anything to claim.
    if (claims->outcome()) return after(kDiscardTime, std::move(ifUnclaimed));

    for (const ServerSeat seat : seatsAfter(giver)) {
        if (!offers[seat].operations) continue;
        const auto accept = [this, claims, seat, ifUnclaimed](const Move& move) {
            const auto* request = std::get_if<RequestOperate>(&move);
            if (!request || (request->iOpValue && !claims->offer(seat).allows(*request))) return false;
            claims->record(seat, request->iOpValue);
            // A claim is held back while a seat with a better offer has not answered, and goes
            // through if that seat passes; the best claim need not wait for lesser ones. The
            // questions are withdrawn first because the next step may ask new ones, which would
            // otherwise be withdrawn too.
            if (const auto granted = claims->outcome()) {
                m_questions.withdrawAll();
                granted->empty() ? ifUnclaimed() : grant(*claims, *granted);
            }
            return true;
        };
        m_questions.ask(seat, {.accept = accept,
                               .advise = [this, claims, seat] { return adviseOperation(seat, claims->offer(seat)); },
                               .lapse = offers[seat].winOrPass(),
                               .pause = kClaimPause});
    }
}

void Hand::grant(const Claims& claims, const std::vector<Claims::Claim>& granted) {
    const auto [seat, operation] = granted.front();
    if (!(operation & kOpeAnyHu)) {
        // The claimed tile is still the last in the giver's river. For wins, takeWinningTile
        // settles where it goes.
        m_state[claims.giver()].river.pop_back();
        return makeMeld(seat, {operation, claims.offer(seat).tile, claims.giver()});
    }
    std::vector<Win> wins;
    for (const Claims::Claim& claim : granted) wins.push_back(*claims.offer(claim.seat).win);
    win(wins);
}

void Hand::makeMeld(ServerSeat seat, const Meld& meld) {
    for (const Tile tile : meld.tilesFromHand()) removeOne(m_state[seat].tiles, tile);
    m_state[seat].melds.push_back(meld);
    m_state.isAfterKong = false;

    const bool isKong = meld.kind & kOpeAnyGang;
    // Asked only after the hand and melds have changed, as the offer is for the hand that remains.
    // A kong gets none yet: its replacement tile comes first.
    const Offer next = isKong ? Offer{} : m_referee.turnOffer(seat, std::nullopt);
    announceOperation(seat, meld.kind, meld.tile, meld.from, next);
    m_rules.onMeld(*this, seat, meld);
    isKong ? drawReplacement(seat) : askTurn({.seat = seat, .offer = next}, kMeldTime);
}

void Hand::addToPung(ServerSeat seat, Tile tile) {
    removeOne(m_state[seat].tiles, tile);
    // The pung becomes a kong before anyone can rob it. onMeld waits until nobody has, so a robbed
    // kong never reaches it, and takeWinningTile turns the meld back into a pung.
    pungOrKongOf(m_state[seat], tile).kind = kOpeBuGang;
    announceOperation(seat, kOpeBuGang, tile, seat);

    BySeat<Offer> offers;
    for (const ServerSeat other : seatsAfter(seat)) {
        offers[other] = m_referee.robbingOffer(other, seat, tile);
        if (offers[other].win) m_seats.send(other, QiangGangHuBd{kOpePengGangHu, tile, seat});
    }
    askClaims(seat, offers, [this, seat, tile] {
        m_rules.onMeld(*this, seat, pungOrKongOf(m_state[seat], tile));
        drawReplacement(seat);
    });
}

void Hand::drawReplacement(ServerSeat seat) {
    after(kMeldTime, [this, seat] { draw(seat, DrawKind::Replacement); });
}

void Hand::announceOperation(ServerSeat seat, OpValue operation, Tile tile, ServerSeat from, const Offer& next) {
    OperateBd packet{m_seats[seat].id(), operation, tile, from};
    m_rules.completeOperation(*this, seat, packet);
    for (const ServerSeat other : seatsAfter(seat)) m_seats.send(other, packet);
    // The others have their packets by now. What the seat may do next and its hints are added only
    // for itself, so this must stay below that loop.
    packet.iOpValue |= next.operations;
    packet.iTingInfos = next.hints;
    m_seats.send(seat, packet);
}

void Hand::win(const std::vector<Win>& wins) {
    // Done once, however many have won: all the wins are on the same tile.
    takeWinningTile(wins.front());
    for (const Win& each : wins) {
        m_state[each.seat].hasWon = true;
        m_state.wins.push_back(each);
        announceOperation(each.seat, each.kind, each.tile, each.from);
    }
    m_rules.payWins(*this, wins);

    const auto inPlay =
        std::ranges::count_if(kServerSeats, [this](ServerSeat seat) { return m_referee.isInPlay(seat); });
    if (m_rules.customs().afterWin == AfterWin::HandEnds) return finish();
    // Wins stand in turn order, so play goes on after the winner farthest from the giver: if seat
    // 0 discards and seats 1 and 2 win, the search for the next turn begins at seat 3.
    after(kWinTime, [this, inPlay, last = wins.back().seat] { inPlay > 1 ? passTurn(last) : finish(); });
}

// Leaves the winning tile in one place only, a river or wonTiles, so that seenBy counts it once. A
// robbed kong becomes a pung again, with its fourth tile in wonTiles.
void Hand::takeWinningTile(const Win& win) {
    SeatState& giver = m_state[win.from];
    const bool winnerStays = m_rules.customs().afterWin == AfterWin::WinnerStays;
    if (win.kind == kOpeZiMo && winnerStays) {
        // A winner who plays on lays a self-drawn winning tile among his discards, where everyone sees it.
        removeOne(giver.tiles, win.tile);
        giver.river.push_back(win.tile);
        return;
    }
    if (win.kind == kOpeZiMo) {
        removeOne(giver.tiles, win.tile);
    } else if (win.kind == kOpePengGangHu) {
        pungOrKongOf(giver, win.tile).kind = kOpePeng;
    } else if (winnerStays) {
        return; // there, a discard that is won on stays in its river
    } else {
        giver.river.pop_back();
    }
    m_state.wonTiles.push_back(win.tile);
}

Coins Hand::pay(ServerSeat from, ServerSeat to, Coins amount) {
    // A seat with score pays in full and may fall below 0; another pays what it has. Of 800 owed
    // with 500 in hand, 500 move, and both gains change by 500.
    const Coins paid = m_seats[from].score ? amount : std::min(amount, m_seats[from].coins());
    m_seats[from].addCoins(-paid);
    m_state[from].gain -= paid;
    m_seats[to].addCoins(paid);
    m_state[to].gain += paid;
    return paid;
}

void Hand::finish() {
    // Open questions and delayed steps go first, so that none acts on a hand that is being
    // settled. payAtEnd still changes the gains, so it has to come before recordHand and the
    // result packets.
    m_questions.withdrawAll();
    m_timers.reset();
    m_state.isOver = true;
    m_rules.payAtEnd(*this);
    for (const ServerSeat seat : kServerSeats) m_seats[seat].account->recordHand(m_state[seat].gain);

    m_rules.announceEnd(*this, handEnd(m_state, m_seats, m_rules.customs().playType));
    m_seats.broadcast(gameEnd(m_state, m_seats));
    m_onOver();
}

} // namespace mj::standin
