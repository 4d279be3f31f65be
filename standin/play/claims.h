// Decides who gets a tile that several players may claim.
#pragma once

#include "standin/play/referee.h"

namespace mj::standin {

class Claims {
public:
    struct Claim {
        ServerSeat seat;
        OpValue operation;
    };

    Claims(ServerSeat giver, const BySeat<Offer>& offers, bool severalWinners)
        : m_giver(giver), m_offers(offers), m_severalWinners(severalWinners) {}

    ServerSeat giver() const { return m_giver; }
    const Offer& offer(ServerSeat seat) const { return m_offers[seat]; }
    /// `kOpeCancel` passes.
    void record(ServerSeat seat, OpValue operation) { m_answers[seat] = operation; }

    /// The claims that hold, in turn order: none, one, or several wins. Nothing while an answer could change that.
    std::optional<std::vector<Claim>> outcome() const;

private:
    ServerSeat m_giver;
    BySeat<Offer> m_offers;
    bool m_severalWinners;
    BySeat<std::optional<OpValue>> m_answers;
};

} // namespace mj::standin
