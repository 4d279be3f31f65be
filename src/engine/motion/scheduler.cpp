/*
 * Moves the clock on, collects the timers that are due and fires them from a heap ordered by due
 * time, then by age. A timer that still owes an event after firing goes back into the heap, so the
 * events of several timers interleave in time order. Callbacks may pause or destroy other timers,
 * so each one is tested again just before it fires.
 */
#include "engine/motion/scheduler.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace mj {

void Scheduler::advance(FineMillis elapsed) {
    m_now += elapsed;
    countTick();
    std::erase_if(m_timers, [](const Handle<Timer>& timer) { return !timer || timer->m_finished; });

    // Taken out while the timers fire, so that a tick started from a callback has a heap of its own.
    std::vector<Due> due = std::move(m_due);
    due.clear();
    const auto push = [&due](Due event) {
        due.push_back(std::move(event));
        std::ranges::push_heap(due, std::greater<>{});
    };
    for (std::size_t age = 0; age < m_timers.size(); ++age) {
        Timer& timer = *m_timers[age];
        if (!timer.isDue(m_now)) continue;
        timer.dropBacklog(m_now);
        push({timer.dueAt(), age, timer});
    }

    while (!due.empty()) {
        std::ranges::pop_heap(due, std::greater<>{});
        const Due event = std::move(due.back());
        due.pop_back();
        const Handle<Timer>& timer = event.timer;
        if (!timer || !timer->isDue(m_now)) continue;
        timer->fire();
        if (timer && timer->isDue(m_now) && !timer->firesEveryFrame()) push({timer->dueAt(), event.age, timer});
    }
    // A tick started in a callback may have left its own buffer here; the larger is kept.
    if (due.capacity() > m_due.capacity()) m_due = std::move(due);
}

int Scheduler::runningCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_timers, [](const Handle<Timer>& timer) { return timer && !timer->m_finished; }));
}

void Scheduler::countTick() {
    ++m_ticks;
    const double seconds = (m_now - m_countingSince) / 1s;
    if (seconds < 1) return;
    // Divides by the real span, which can exceed a second: 63 ticks in 1.05 s give 60.
    m_tickRate = static_cast<int>(std::lround(std::exchange(m_ticks, 0) / seconds));
    m_countingSince = m_now;
}

} // namespace mj
