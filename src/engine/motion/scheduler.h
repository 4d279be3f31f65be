// The game's clock. It moves only when it is told to, by the frame loop or by a test, and then fires the timers.
#pragma once

#include "base/global.h"
#include "engine/motion/timer.h"

#include <tuple>
#include <vector>

namespace mj {

class Scheduler : public Singleton<Scheduler> {
public:
    /// The time of the current frame, counted from the scheduler's creation.
    FineMillis now() const { return m_now; }

    /// One tick: delivers the events that fall due, earliest first and otherwise oldest timer first. A timer that is
    /// started meanwhile waits for the next tick. A repeating one catches up on at most 250 ms.
    void advance(FineMillis elapsed);

    /// Ticks a second, over the last full second.
    int tickRate() const { return m_tickRate; }
    /// The timers and animated values that have not ended.
    int runningCount() const;

private:
    friend class Timer;

    void countTick();

    struct Due {
        FineMillis dueAt;
        std::size_t age;
        Handle<Timer> timer;

        bool operator>(const Due& other) const { return std::tie(dueAt, age) > std::tie(other.dueAt, other.age); }
    };

    FineMillis m_now{};
    FineMillis m_countingSince{};
    int m_ticks = 0;
    int m_tickRate = 0;
    std::vector<Handle<Timer>> m_timers; // oldest first
    /// The heap of a tick's events, kept so that a tick allocates nothing.
    std::vector<Due> m_due;
};

} // namespace mj
