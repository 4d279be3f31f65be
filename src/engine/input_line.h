// The player's input as the engine routes it, for whoever records it, and a way to hand it input of another source,
// such as a recording played back, as though the player gave it.
#pragma once

#include "base/signal.h"
#include "platform/input.h"

#include <utility>
#include <vector>

namespace mj {

/// Part of the `Services`: an engine without devices has neither.
class InputLine {
public:
    /// Each input once the stage or the event bus has had it.
    Signal<const Input&> routed;

    /// Routed in the next frame, after the display's own.
    void feed(Input input) { m_fed.push_back(std::move(input)); }
    std::vector<Input> takeFed() { return std::exchange(m_fed, {}); }

private:
    std::vector<Input> m_fed;
};

} // namespace mj
