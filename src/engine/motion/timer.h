// Runs on the game's clock. Every delay, time-out, poll and animation is one of these.
#pragma once

#include "base/enum_from.h"
#include "base/owner.h"
#include "base/time.h"
#include "engine/callback.h"
#include "engine/motion/easing.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mj {

/// Milliseconds with a fraction, for periods such as `1000.0ms / 24`. Any other duration converts to it.
using FineMillis = std::chrono::duration<double, std::milli>;

/// As a period: once in every frame, however long frames take.
inline constexpr Millis kEveryFrame = 1ms;

/// The numbers are those of the animation files.
enum class AnimType : std::uint8_t {
    kAnimNormal = 0, ///< once; holds its end afterwards
    kAnimRepeat = 1, ///< from the start again and again, with an event per period
    kAnimLoop = 2,   ///< forth and back, with an event at each turn
};
using enum AnimType;

constexpr auto enumValues(AnimType) {
    return enumsFromTo<kAnimNormal, kAnimLoop>();
}

/// `{300ms}`, `{300ms, Ease::BackOut}` or `{.duration = 1s, .delay = 200ms, .type = kAnimLoop}`.
struct Timing {
    FineMillis duration{};
    Ease ease = Ease::Linear;
    /// The start is held meanwhile. A negative delay counts as none.
    FineMillis delay{};
    AnimType type = kAnimNormal;
};

/// `[] {...}`, or `[](int count) {...}` to be told how many events came before this one.
using TimerCallback = Callback<int>;

/// Starts when it is made. Events come from `Scheduler::advance` only, so never from inside the call that starts it.
class Timer : public Owner {
public:
    explicit Timer(const Timing& timing);

    /// Takes the place of the former callback.
    void setEvent(TimerCallback callback) { m_callback = std::move(callback); }

    void pause();
    void resume();
    bool paused() const { return m_pausedAt.has_value(); }
    /// A timer of one period has had its event, and an animated value holds its end from then on.
    bool finished() const { return m_finished; }

    /// Running time since the end of the delay.
    FineMillis elapsed() const;
    /// The eased place between start (0) and end (1).
    double progress() const;

private:
    friend class Scheduler;

    FineMillis sinceStart() const;
    bool firesEveryFrame() const;
    FineMillis dueAt() const;
    bool isDue(FineMillis now) const;
    void dropBacklog(FineMillis now);
    void fire();

    Timing m_timing;
    FineMillis m_start;
    std::optional<FineMillis> m_pausedAt;
    TimerCallback m_callback;
    std::int64_t m_periods = 0; // those reported and those dropped
    int m_events = 0;
    bool m_finished = false;
};

/// Calls back once. The handle is empty from the moment the callback starts, so it tells whether the wait is on.
Handle<Timer> runAfter(Owner& owner, FineMillis delay, TimerCallback callback);
/// Calls back at the end of each period, the first of which begins after `delay`, until the timer is destroyed.
Handle<Timer> runEvery(Owner& owner, FineMillis period, TimerCallback callback, FineMillis delay = {});

/// The base of anything that starts timers for itself. They end with it.
class TimerOwner : public Owner {
public:
    /// See `runAfter` and `runEvery`.
    Handle<Timer> after(FineMillis delay, TimerCallback callback);
    Handle<Timer> every(FineMillis period, TimerCallback callback, FineMillis delay = {});
    /// Ends what `after` and `every` started.
    void stopAllTimers();

private:
    Handle<Timer> keep(Handle<Timer> timer);

    std::vector<Handle<Timer>> m_timers;
};

} // namespace mj
