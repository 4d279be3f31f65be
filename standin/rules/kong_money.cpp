/*
 * Collects a fixed price from each other seat for a kong and broadcasts the result with everyone's
 * new coins.
 */
#include "standin/rules/kong_money.h"

#include "protocol/packets/play.h"
#include "standin/play/hand.h"

namespace mj::standin {

Coins payKong(Hand& hand, ServerSeat maker, const Meld& meld, const KongPrices& prices) {
    // Callers may pass any meld; other kinds cost nothing and send nothing.
    if (!(meld.kind & kOpeAnyGang)) return 0;
    const bool concealed = meld.kind == kOpeAnGang;
    const int stakes = concealed ? prices.concealed : meld.kind == kOpeBuGang ? prices.added : prices.onDiscard;
    const Seats& seats = hand.seats();

    GfxyBd record{.iUserId = seats[maker].id(), .iGangType = concealed ? GangType::Rain : GangType::Wind};
    for (const ServerSeat payer : seatsAfter(maker)) {
        // The record is built from what pay returns, and coins are read only after the payment.
        const Coins paid = hand.pay(payer, maker, stakes * hand.state().stake);
        record.iTurnMoney += paid;
        record.iGfxyFees.push_back({seats[payer].id(), -paid, seats[payer].coins()});
    }
    record.iMoney = seats[maker].coins();
    seats.broadcast(record);
    return record.iTurnMoney;
}

} // namespace mj::standin
