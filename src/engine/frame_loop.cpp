#include "engine/frame_loop.h"

#include "engine/engine.h"

#include <thread>

namespace mj {

void runFrameLoop(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    // A little short of a sixtieth of a second, so that a display's own refresh sets the pace where there is one.
    constexpr Millis kShortestFrame = 16ms;

    for (auto last = Clock::now(); !engine.closeRequested();) {
        const auto now = Clock::now();
        engine.runFrame(now - std::exchange(last, now));
        std::this_thread::sleep_until(now + kShortestFrame);
    }
}

} // namespace mj
