// The game's clock. It moves only when it is told to, by the frame loop or by a test, and then fires the timers.
#pragma once

#include "base/global.h"
#include "engine/motion/timer.h"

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

    FineMillis m_now{};
    FineMillis m_countingSince{};
    int m_ticks = 0;
    int m_tickRate = 0;
    std::vector<Handle<Timer>> m_timers; // oldest first
};

} // namespace mj
