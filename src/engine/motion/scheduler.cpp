#include "engine/motion/scheduler.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace mj {

void Scheduler::advance(FineMillis elapsed) {
    m_now += elapsed;
    countTick();
    std::erase_if(m_timers, [](const Handle<Timer>& timer) { return !timer || timer->m_finished; });

    struct Event {
        FineMillis dueAt;
        std::size_t age;
        Handle<Timer> timer;

        bool operator>(const Event& other) const { return std::tie(dueAt, age) > std::tie(other.dueAt, other.age); }
    };
    std::priority_queue<Event, std::vector<Event>, std::greater<>> events;
    for (std::size_t age = 0; age < m_timers.size(); ++age) {
        Timer& timer = *m_timers[age];
        if (!timer.isDue(m_now)) continue;
        timer.dropBacklog(m_now);
        events.push({timer.dueAt(), age, timer});
    }

    while (!events.empty()) {
        const Event event = events.top();
        events.pop();
        const Handle<Timer>& timer = event.timer;
        if (!timer || !timer->isDue(m_now)) continue;
        timer->fire();
        if (timer && timer->isDue(m_now) && !timer->firesEveryFrame()) events.push({timer->dueAt(), event.age, timer});
    }
}

int Scheduler::runningCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_timers, [](const Handle<Timer>& timer) { return timer && !timer->m_finished; }));
}

void Scheduler::countTick() {
    ++m_ticks;
    const double seconds = (m_now - m_countingSince) / 1s;
    if (seconds < 1) return;
    m_tickRate = static_cast<int>(std::lround(std::exchange(m_ticks, 0) / seconds));
    m_countingSince = m_now;
}

} // namespace mj
