/*
 * Works out event times and progress from a start time and a count of periods, instead of counting
 * down. The constructor puts the timer on the scheduler's list; a tick then asks `isDue`, trims
 * with `dropBacklog` and calls `fire`. While paused, the time read stands still, and resuming
 * shifts the start, so that progress and due times carry on where they stopped.
 */
#include "engine/motion/timer.h"

#include "engine/motion/scheduler.h"

#include <algorithm>
#include <cmath>

namespace mj {
namespace {

constexpr FineMillis kMaxBacklog = 250ms;
/// Keeps rounding from putting off an event that falls exactly on a frame.
constexpr FineMillis kTolerance = 1ns;

FineMillis currentTime() {
    return Scheduler::getInstance().now();
}

} // namespace

Timer::Timer(const Timing& timing) : m_timing(timing), m_start(currentTime() + std::max(timing.delay, FineMillis{})) {
    m_timing.duration = std::max(timing.duration, FineMillis{});
    Scheduler::getInstance().m_timers.emplace_back(*this);
}

void Timer::pause() {
    if (!m_pausedAt) m_pausedAt = currentTime();
}

void Timer::resume() {
    // Started at 0, paused at 300 ms and resumed at 500, a timer gets a start of 200 and has still
    // run 300.
    if (m_pausedAt) m_start += currentTime() - *std::exchange(m_pausedAt, std::nullopt);
}

FineMillis Timer::sinceStart() const {
    return (m_pausedAt ? *m_pausedAt : currentTime()) - m_start;
}

FineMillis Timer::elapsed() const {
    return std::max(sinceStart(), FineMillis{});
}

double Timer::progress() const {
    if (m_finished) return 1;
    const FineMillis time = sinceStart();
    if (time < 0ms) return 0;
    if (m_timing.duration == 0ms) return 1;

    double place = time / m_timing.duration;
    if (m_timing.type == kAnimRepeat) place = std::fmod(place, 1.0);
    // With periods of 100 ms, at 130 a repeat is at 0.3, while a loop is on its way back at 0.7,
    // before easing.
    if (m_timing.type == kAnimLoop) place = 1 - std::abs(std::fmod(place, 2.0) - 1);
    return applyEase(m_timing.ease, place);
}

bool Timer::firesEveryFrame() const {
    return m_timing.type != kAnimNormal && m_timing.duration <= kEveryFrame;
}

FineMillis Timer::dueAt() const {
    return m_start + m_timing.duration * static_cast<double>(m_periods + 1);
}

bool Timer::isDue(FineMillis now) const {
    return alive() && !m_finished && !paused() && dueAt() <= now + kTolerance;
}

void Timer::dropBacklog(FineMillis now) {
    if (m_timing.type == kAnimNormal || m_timing.duration == 0ms) return;
    // At 1000 ms after the start, with periods of 100 ms and none counted, 10 are owed and 2
    // allowed, so 8 are skipped and those of 900 and 1000 still fire. A period longer than the
    // limit is still allowed one.
    const auto owed = static_cast<std::int64_t>((now + kTolerance - m_start) / m_timing.duration) - m_periods;
    const auto allowed = firesEveryFrame() ? 1 : static_cast<std::int64_t>(kMaxBacklog / m_timing.duration);
    m_periods += std::max<std::int64_t>(0, owed - std::max<std::int64_t>(1, allowed));
}

void Timer::fire() {
    // Counted before the callback, or a tick started inside it would find the same event due
    // again.
    ++m_periods;
    m_finished = m_timing.type == kAnimNormal;
    m_callback(m_events++);
}

Handle<Timer> runAfter(Owner& owner, FineMillis delay, TimerCallback callback) {
    auto& timer = create<Timer>(owner, Timing{delay});
    timer.setEvent([&timer, callback = std::move(callback)] {
        timer.destroy();
        callback(0);
    });
    return timer;
}

Handle<Timer> runEvery(Owner& owner, FineMillis period, TimerCallback callback, FineMillis delay) {
    auto& timer = create<Timer>(owner, Timing{.duration = period, .delay = delay, .type = kAnimRepeat});
    timer.setEvent(std::move(callback));
    return timer;
}

Handle<Timer> TimerOwner::after(FineMillis delay, TimerCallback callback) {
    return keep(runAfter(*this, delay, std::move(callback)));
}

Handle<Timer> TimerOwner::every(FineMillis period, TimerCallback callback, FineMillis delay) {
    return keep(runEvery(*this, period, std::move(callback), delay));
}

void TimerOwner::stopAllTimers() {
    for (const auto& timer : std::exchange(m_timers, {})) timer.destroy();
}

Handle<Timer> TimerOwner::keep(Handle<Timer> timer) {
    // Drops the handles that have become empty, or the list would grow with each wait.
    std::erase(m_timers, Handle<Timer>{});
    m_timers.push_back(timer);
    return timer;
}

} // namespace mj
