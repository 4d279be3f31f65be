// Everything of the engine that needs no screen, as one thing to create and to poll.
#pragma once

#include "base/global.h"
#include "base/signal.h"
#include "engine/input_line.h"
#include "engine/system.h"
#include "platform/devices.h"

namespace mj {

/// Brings `System`, `Dict`, `Sound`, `GameString` and the `EventDispatcher` to life, and drives `Socket` and `Http`.
class Services : public Singleton<Services> {
public:
    Services(Devices devices, SystemInfo info);

    static const Devices& devices() { return getInstance().m_devices; }

    /// Once a frame, before the timers.
    void poll();

    /// The devices have just moved on; those who wait for one look now.
    Signal<> polled;
    InputLine input;

private:
    Devices m_devices;
    Globals m_globals;
};

} // namespace mj
