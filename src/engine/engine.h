// Assembles the engine's services over a display and runs them, one frame at a time.
#pragma once

#include "base/global.h"
#include "base/signal.h"
#include "engine/drawing/scene_memory.h"
#include "engine/motion/timer.h"
#include "platform/devices.h"
#include "platform/display.h"
#include "platform/draw_list.h"

namespace mj {

struct EngineOptions {
    std::uint64_t seed = 1;
    /// Where settings and downloads lie.
    std::string dataFolder;
    /// Without them there are no `Services`, only drawings and timers.
    std::optional<Devices> devices;
};

/// One at a time, since the services are globals, or several that take turns, each in its own `GlobalScope`. The clock
/// is the caller's: it says how long each frame took.
class Engine {
public:
    Engine(Display& display, const EngineOptions& options);
    ~Engine();

    /// Input, network, timers, freeing the destroyed, and drawing if the picture has changed.
    void runFrame(FineMillis elapsed);

    /// The stage as it is now, recorded into `recycled`, whose room is used again. `previous` is the list that the
    /// last call gave, if the caller still holds it as it was: what did not change since is copied from there.
    DrawList record(DrawList recycled = {}, const DrawList* previous = nullptr) const;
    bool closeRequested() const { return m_closeRequested; }
    int framesDrawn() const { return m_framesDrawn; }

    /// Where the last `runFrame` spent its time, for profiles.
    struct FrameTimes {
        FineMillis timers{};
        /// Walking the stage into a draw list; nothing when the picture was not drawn.
        FineMillis record{};
    };
    const FrameTimes& lastFrameTimes() const { return m_frameTimes; }

    /// Every input, after the stage or the event bus has had it.
    Signal<const Input&> input;
    /// The engine's services. Those added here end before them.
    Globals globals;

private:
    void route(const Input& event);
    void drawIfChanged();
    /// Keeps the list's room for the next frame, but not the textures that it names.
    void recycle(DrawList list);

    Display& m_display;
    mutable SceneMemory m_memory;
    /// What was recorded last; once it is on the screen, also what the screen shows.
    std::optional<DrawList> m_shown;
    /// The room of a list no longer wanted, which the next frame records into, so that a frame allocates nothing.
    DrawList m_spare;
    int m_framesDrawn = 0;
    /// The sizes of the last frame's list, to reserve room for the next.
    DrawListSize m_listSize;
    bool m_closeRequested = false;
    FrameTimes m_frameTimes;
};

} // namespace mj
