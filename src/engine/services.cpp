/*
 * Creates the engine's global objects in a fixed order, and in each poll moves the network devices
 * on.
 */
#include "engine/services.h"

#include "engine/dict.h"
#include "engine/event_dispatcher.h"
#include "engine/game_string.h"
#include "engine/sound.h"

namespace mj {

Services::Services(Devices devices, SystemInfo info) : m_devices(devices) {
    m_globals.create<System>(std::move(info));
    m_globals.create<DictStore>();
    m_globals.create<Sound>(m_devices.audio);
    m_globals.create<GameString>();
    m_globals.create<EventDispatcher>();
}

void Services::poll() {
    m_devices.tcp.poll();
    m_devices.http.poll();
    // Comes last, so that a listener sees what both devices have just brought.
    polled.emit();
}

} // namespace mj
