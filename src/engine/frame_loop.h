// Runs an engine on the real clock.
#pragma once

namespace mj {

class Engine;

/// Returns when the player closes the window.
void runFrameLoop(Engine& engine);

} // namespace mj
