// The decisions that a hand is waiting for. People, bots and time-outs all answer through the same check.
#pragma once

#include "protocol/packets/deal.h"
#include "protocol/packets/play.h"
#include "standin/play/pace.h"
#include "standin/play/seats.h"
#include "standin/timeline.h"

#include <variant>

namespace mj::standin {

using Move = std::variant<RequestOutCard, RequestOperate, SwapCardReq, DingQueSelectReq>;

struct Question {
    /// Carries a move out, or returns false for an illegal one, having changed nothing.
    std::function<bool(const Move& move)> accept;
    /// The move of a bot, and of the server for a person in trusteeship.
    std::function<Move()> advise;
    Millis limit = kOpTime;
    /// What a person's silence means. Without it, silence starts trusteeship.
    std::optional<Move> lapse;
    /// There is no choice, so the server does not wait for a person.
    bool isForced = false;
    Pause pause = kTurnPause;
    /// The client needs this long to show what led to the question; the time to answer comes on top.
    Millis leadTime{};
};

class Questions {
public:
    Questions(Seats& seats, Timeline& timeline, std::uint64_t seed)
        : m_seats(seats), m_timeline(timeline), m_random(seed) {}

    /// A seat has one question at a time. Tell the player with a packet.
    void ask(ServerSeat seat, Question question);
    /// False if nothing was asked or the move is illegal; the question then stands.
    bool answer(ServerSeat seat, const Move& move);
    void withdrawAll() { m_open = {}; }

    bool isOpen(ServerSeat seat) const { return m_open[seat] != nullptr; }
    /// Inside `accept`, the question being answered no longer counts.
    bool anyOpen() const;

    /// Tells the table, and starts the seat's time afresh.
    void setTrustee(ServerSeat seat, bool isTrustee);

private:
    struct Open {
        Question question;
        Scope timer;
    };

    void startTimer(ServerSeat seat);
    void timeOut(ServerSeat seat);
    void answerFor(ServerSeat seat, Move move);

    Seats& m_seats;
    Timeline& m_timeline;
    Random m_random;
    BySeat<std::unique_ptr<Open>> m_open;
};

} // namespace mj::standin
