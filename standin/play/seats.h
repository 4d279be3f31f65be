// Who sits at a table, and how to reach them.
#pragma once

#include "base/saturating.h"
#include "standin/accounts.h"
#include "standin/connection.h"
#include "standin/play/hand_state.h"

namespace mj::standin {

struct Seat {
    Account* account = nullptr;
    Handle<Connection> connection; ///< empty for a bot, and for a player who is away
    bool isReady = false;
    bool isTrustee = false; ///< the server plays for this person
    Coins* score = nullptr; ///< in a friend room, what hands are played for instead of coins; it may fall below 0

    UserId id() const { return account->id; }
    /// Only a friend room leaves a seat empty, and only until its series starts.
    bool isEmpty() const { return account == nullptr; }
    bool isBot() const { return account && account->isBot; }
    bool isPerson() const { return account && !account->isBot; }
    Coins coins() const { return score ? *score : account->money.get(); }
    /// Moves the coins, or the series' score.
    void addCoins(Coins change) const {
        if (score) {
            addSaturating(*score, change);
        } else {
            account->money += change;
        }
    }
};

class Seats : public BySeat<Seat> {
public:
    explicit Seats(GameType rules) : m_rules(rules) {}

    std::optional<ServerSeat> seatOf(UserId user) const {
        for (const ServerSeat seat : kServerSeats) {
            if ((*this)[seat].account && (*this)[seat].id() == user) return seat;
        }
        return std::nullopt;
    }

    template <class P>
    void send(ServerSeat seat, const P& packet) const {
        if (Connection* connection = (*this)[seat].connection.get()) connection->send(encode(packet, m_rules));
    }

    template <class P>
    void broadcast(const P& packet) const {
        for (const ServerSeat seat : kServerSeats) send(seat, packet);
    }

private:
    GameType m_rules;
};

} // namespace mj::standin
