/*
 * Tracks requests that wait for a reply, with at most one wait for each command. A timer checks
 * them once a second and reports those that are overdue; a reply removes its wait. When no wait is
 * left, the timer and the shade are stopped together.
 */
#include "ui/overlays/game_loading.h"

#include "engine/motion/scheduler.h"
#include "ui/overlays/alarm_tip.h"

namespace mj {
namespace {

constexpr Millis kPollPeriod = 1s;
constexpr std::chrono::seconds kLongOffset = 10'000s;

std::chrono::seconds now() {
    return std::chrono::floor<std::chrono::seconds>(Scheduler::getInstance().now());
}

} // namespace

void GameLoading::addPhpCommand(PendingCommand command, std::string tip, bool anim) {
    add({command, now(), std::move(tip)}, anim);
}

void GameLoading::addPhpCommandLong(PendingCommand command, std::string tip, bool anim) {
    // A start in the future delays the time-out: a 12 s limit is passed only after about 10,012 s.
    add({command, now() + kLongOffset, std::move(tip)}, anim);
}

void GameLoading::add(Wait wait, bool anim) {
    // Without `anim` the timer still starts, so `isPlaying` holds until the next check finds no
    // waits.
    if (!m_poll) m_poll = every(kPollPeriod, [this] { checkTimeout(); });
    if (!anim) return;
    play();
    // Dropping the old entry first moves a repeated command to the end, as the newest.
    drop(wait.command);
    m_waits.push_back(std::move(wait));
}

void GameLoading::drop(PendingCommand command) {
    std::erase_if(m_waits, [&](const Wait& wait) { return wait.command == command; });
}

void GameLoading::onCommandResponse(PendingCommand command) {
    drop(command);
    judgeStop();
}

bool GameLoading::isCommandRequest(PendingCommand command) const {
    return std::ranges::find(m_waits, command, &Wait::command) != m_waits.end();
}

void GameLoading::judgeStop() {
    if (m_waits.empty()) stop();
}

void GameLoading::checkTimeout() {
    // A copy, since the listeners may stop the waiting or start new waits.
    for (const Wait& wait : std::vector(m_waits)) {
        const bool connecting = wait.command == PendingCommand(PseudoCommand::SOCKET_EVENT_CONNECTED);
        if (now() - wait.since <= (connecting ? CONN_TIMEOUT : PHP_TIMEOUT)) continue;
        if (connecting) connectTimedOut.emit();
        AlarmTip::play(wait.tip);
        // Dropped before the signal, so that a listener can ask for the same command again and
        // keep its new wait.
        drop(wait.command);
        commandTimedOut.emit(wait.command);
    }
    judgeStop();
}

void GameLoading::timeoutStop() {
    if (!m_waits.empty()) AlarmTip::play(m_waits.back().tip);
    stop();
}

void GameLoading::stop() {
    m_poll.destroy();
    m_loading.stopTimer();
    m_waits.clear();
}

} // namespace mj
