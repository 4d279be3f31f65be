/*
 * Runs delayed actions in order of their due time, on a clock that moves only through `advance`.
 */
#include "standin/timeline.h"

namespace mj::standin {

void Timeline::after(const Owner& owner, Millis delay, std::function<void()> action) {
    m_pending.emplace(m_now + delay, Pending{owner.life(), std::move(action)});
}

void Timeline::advance(Millis elapsed) {
    const Millis end = m_now + elapsed;
    while (!m_pending.empty() && m_pending.begin()->first <= end) {
        // Taken out before it runs, so the action may itself call `after`.
        const auto due = m_pending.extract(m_pending.begin());
        // Delays that the action asks for count from its due time, and may still fall within this
        // advance.
        m_now = due.key();
        if (due.mapped().life) due.mapped().action();
    }
    m_now = end;
}

std::optional<Millis> Timeline::untilNext() {
    while (!m_pending.empty() && !m_pending.begin()->second.life) m_pending.erase(m_pending.begin());
    if (m_pending.empty()) return std::nullopt;
    return m_pending.begin()->first - m_now;
}

} // namespace mj::standin
