#include "engine/frame_loop.h"

#include "engine/engine.h"
#include "engine/system.h"

#include <thread>

namespace mj {

void runFrameLoop(Engine& engine, const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    for (auto last = Clock::now(); !engine.closeRequested();) {
        const auto now = Clock::now();
        engine.runFrame(now - std::exchange(last, now));
        if (done && done()) return;
        // An engine made without devices has no `System`.
        const int rate = System::hasInstance() ? System::getTargetFrameRate() : System::kDefaultFrameRate;
        // Rounded down to whole milliseconds, so that a display's own refresh sets the pace where there is one.
        std::this_thread::sleep_until(now + 1000ms / std::max(1, rate));
    }
}

} // namespace mj
