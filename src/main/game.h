// One run of the game on a display and its devices: the engine, every service, the hub and the states. Destroying
// it ends them all in reverse, so that the same process can start the game afresh.
#pragma once

#include "engine/engine.h"
#include "main/launch.h"

namespace mj {

class Game {
public:
    /// Starts at once: the hub enters the load state.
    Game(Display& display, Devices devices, Launch launch);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine& engine() { return m_engine; }
    const Launch& launch() const { return m_launch; }

private:
    const Launch m_launch;
    Engine m_engine;
    /// What the load state creates.
    Globals m_services;
    /// The state machine and the hub, which end first since the states use the services.
    Globals m_shell;
};

} // namespace mj
