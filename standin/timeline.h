// The stand-in's time, which moves only when it is told to, and the things that are due in it.
#pragma once

#include "base/owner.h"
#include "base/time.h"

#include <functional>
#include <map>
#include <optional>

namespace mj::standin {

class Timeline {
public:
    /// Since the server started.
    Millis now() const { return m_now; }

    /// Actions that are due together run in the order in which they were set.
    void after(const Owner& owner, Millis delay, std::function<void()> action);
    /// Runs what falls due, each action at its own time.
    void advance(Millis elapsed);
    /// How long nothing will happen; nothing if that is for ever. Lets go of what came before it and whose owner has
    /// ended, so that a step looks past each of those once.
    std::optional<Millis> untilNext();

private:
    struct Pending {
        Life life;
        std::function<void()> action;
    };

    Millis m_now{};
    std::multimap<Millis, Pending> m_pending;
};

} // namespace mj::standin
