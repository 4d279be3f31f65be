#include "standin/play/claims.h"

namespace mj::standin {

std::optional<std::vector<Claims::Claim>> Claims::outcome() const {
    // Whoever has not answered is taken to want the best on offer; if that would hold, we must wait.
    const auto priority = [this](ServerSeat seat) {
        const OpValue wanted = m_answers[seat].value_or(m_offers[seat].operations);
        return (wanted & kOpeAnyHu) ? kPriorityHu : priorityOf(wanted);
    };
    OpPriority best = kPriorityNone;
    for (const ServerSeat seat : seatsAfter(m_giver)) best = std::max(best, priority(seat));

    std::vector<Claim> claims;
    for (const ServerSeat seat : seatsAfter(m_giver)) {
        if (best == kPriorityNone || priority(seat) != best) continue;
        if (!m_answers[seat]) return std::nullopt;
        claims.push_back({seat, *m_answers[seat]});
        if (!m_severalWinners) break;
    }
    return claims;
}

} // namespace mj::standin
