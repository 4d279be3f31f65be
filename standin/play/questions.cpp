/*
 * Holds at most one open question a seat and settles it with a person's move or with the server's
 * own. Asking stores the question and starts its timer; a move or the timer then leads to the same
 * check, and the question closes only when that takes the move. A change of trusteeship starts the
 * timer again under the new terms.
 */
#include "standin/play/questions.h"

#include "protocol/packets/seating.h"

#include <stdexcept>

namespace mj::standin {

void Questions::ask(ServerSeat seat, Question question) {
    m_open[seat] = std::make_unique<Open>();
    m_open[seat]->question = std::move(question);
    startTimer(seat);
}

bool Questions::answer(ServerSeat seat, const Move& move) {
    // Taken out first, since a move often leads straight to the same seat's next question.
    std::unique_ptr<Open> open = std::move(m_open[seat]);
    if (!open) return false;
    if (open->question.accept(move)) return true;
    // The same object goes back with its timer untouched, so an illegal move wins the player no
    // extra time.
    m_open[seat] = std::move(open);
    return false;
}

bool Questions::anyOpen() const {
    return std::ranges::any_of(kServerSeats, [this](ServerSeat seat) { return isOpen(seat); });
}

void Questions::setTrustee(ServerSeat seat, bool isTrustee) {
    const bool changed = std::exchange(m_seats[seat].isTrustee, isTrustee) != isTrustee;
    m_seats.broadcast(UserAiBd{m_seats[seat].id(), isTrustee});
    if (changed && isOpen(seat)) startTimer(seat);
}

void Questions::startTimer(ServerSeat seat) {
    auto& [question, timer] = *m_open[seat];
    timer.reset();
    if (m_seats[seat].isBot() || m_seats[seat].isTrustee || question.isForced) {
        const Millis pause{m_random.between(question.pause.shortest.count(), question.pause.longest.count())};
        m_timeline.after(timer, question.leadTime + pause,
                         [this, seat] { answerFor(seat, m_open[seat]->question.advise()); });
    } else {
        // With the default limit and no lead time, a person has 10 s + 1 s = 11 s.
        m_timeline.after(timer, question.leadTime + question.limit + kGraceTime, [this, seat] { timeOut(seat); });
    }
}

void Questions::timeOut(ServerSeat seat) {
    const Question& question = m_open[seat]->question;
    // Comes before the answer, so that a next question asked from within it already gets the short
    // pause.
    if (!question.lapse) setTrustee(seat, true);
    answerFor(seat, question.lapse ? *question.lapse : question.advise());
}

void Questions::answerFor(ServerSeat seat, Move move) {
    if (!answer(seat, move)) throw std::logic_error("the stand-in refused a move of its own");
}

} // namespace mj::standin
