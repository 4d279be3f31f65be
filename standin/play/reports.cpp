/*
 * Copies a hand into the packets for the end of a round, the end of a game and the return of a
 * player. Tiles, melds and gains come from the hand state; ids, balances and presence come from
 * the seats. Nothing is settled here, so the balances are those at the moment of the call. Each
 * seat must have an account by then, since they are read without a check.
 */
#include "standin/play/reports.h"

namespace mj::standin {
namespace {

HuType roleOf(const HandState& state, ServerSeat seat) {
    // A seat's own win goes before a tile it dealt to another winner. If seat 1 wins on seat 2's
    // discard and seat 2 wins later, seat 2 is shown as a winner.
    if (const Win* win = state.winOf(seat)) return win->isSelfDrawn() ? HuType::SelfDrawn : HuType::OnDiscard;
    const bool dealtIn = std::ranges::any_of(state.wins, [&](const Win& win) { return win.from == seat; });
    return dealtIn ? HuType::DealtIn : HuType::Plain;
}

int onlineStatus(const Seat& seat) {
    // A bot has no connection but counts as present; only a person without one gets 0.
    return seat.isBot() || seat.connection ? 1 : 0;
}

CardsInfo openCards(const SeatState& seat) {
    // Holds flowers, river and melds, but no tiles from the hand, so it serves for the viewer and
    // the others alike.
    CardsInfo cards{.iHuaCardTb = seat.flowers, .iOutCardTb = seat.river};
    for (const Meld& meld : seat.melds) cards.iExtraCardsTb.push_back({meld.kind, meld.tile});
    return cards;
}

} // namespace

StopRoundBd handEnd(const HandState& state, const Seats& seats, int playType) {
    StopRoundBd end{.iPlayType = playType};
    // A hand that ends without a win leaves these fields at their defaults. After several wins,
    // the last one fills them.
    if (!state.wins.empty()) {
        const Win& last = state.wins.back();
        end.iType = static_cast<int>(roleOf(state, last.seat));
        end.iResult.iHuCard = last.tile;
        end.iResult.iHuOrPaoUserId = seats[last.from].id();
    }
    for (const ServerSeat seat : kServerSeats) {
        const Account& account = *seats[seat].account;
        const Win* win = state.winOf(seat);
        // Keyed by the account's id, so the seat has to travel inside the entry.
        end.iResult.iPlayerResult[account.id] = {.iUserId = account.id,
                                                 .iMoney = seats[seat].coins(),
                                                 .iTurnMoney = state[seat].gain,
                                                 .iExp = account.exp,
                                                 .iLevel = account.level,
                                                 .iHandCards = state.finalTiles(seat),
                                                 .iStatus = onlineStatus(seats[seat]),
                                                 .iHuType = roleOf(state, seat),
                                                 .iFansTb = win ? win->score.fans : std::vector<Fan>{},
                                                 .iSeatId = seat};
    }
    return end;
}

StopGameBd gameEnd(const HandState& state, const Seats& seats) {
    StopGameBd end;
    for (const ServerSeat seat : kServerSeats) {
        // The place in the list is the seat's index, not its rank.
        end.standings[seat.index()] = {seats[seat].id(), state[seat].gain, seats[seat].coins(),
                                       onlineStatus(seats[seat])};
    }
    return end;
}

ReconnSuccess snapshot(const HandState& state, const Seats& seats, ServerSeat viewer, const TableConfig& config) {
    // The banker is also sent as the east seat. The two dice go out as their sum, so 3 and 4
    // become 7.
    ReconnSuccess packet{.iConfig = config,
                         .iMySeatId = viewer,
                         .iMyMoney = seats[viewer].coins(),
                         .iIsTing = state[viewer].isTing,
                         .iEastSeatId = state.banker,
                         .iBankSeatId = state.banker,
                         .iShaiziNum = state.dice[0] + state.dice[1],
                         .iRemainCount = state.wall.size(),
                         .iMyHandCardTb = state[viewer].tiles,
                         .iMyExtraCards = openCards(state[viewer])};
    // The packet has its own copy of the settings, so the caller's keep their value.
    packet.iConfig.iCurQuan = state.windRound;
    for (const ServerSeat seat : seatsAfter(viewer)) {
        // For the other seats only the number of tiles in hand is sent, which keeps their faces
        // from the viewer.
        packet.iOtherPlayers.push_back({.iUserId = seats[seat].id(),
                                        .iSeatId = seat,
                                        .iIsAi = seats[seat].isTrustee,
                                        .iIsTing = state[seat].isTing,
                                        .iHandCount = static_cast<int>(state[seat].tiles.size()),
                                        .iUserInfo = seats[seat].account->playerInfo(),
                                        .iMoney = seats[seat].coins(),
                                        .iExtraCards = openCards(state[seat])});
    }
    return packet;
}

} // namespace mj::standin
