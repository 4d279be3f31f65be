// Runs an engine on the real clock.
#pragma once

#include <functional>

namespace mj {

class Engine;

/// Returns when the player closes the window, or when `done` answers true after a frame.
void runFrameLoop(Engine& engine, const std::function<bool()>& done = {});

} // namespace mj
