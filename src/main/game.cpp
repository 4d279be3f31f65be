#include "main/game.h"

#include "anim/anim_manager.h"
#include "app/app.h"
#include "engine/drawing/stage.h"
#include "engine/game_string.h"
#include "engine/state_machine.h"
#include "main/registries.h"
#include "platform/memory_use.h"
#include "screens/common/common_services.h"
#include "ui/ui_services.h"

namespace mj {

Game::Game(Display& display, Devices devices, Launch launch)
    : m_launch(std::move(launch)),
      m_engine(display, {.seed = m_launch.seed, .dataFolder = m_launch.dataDirectory, .devices = devices}) {
    // Over a display without a GL context nothing has kept them few yet, and pictures are read on other threads.
    keepHeapsFew();
    GameString::load("string", "zh");
    createAnimServices(m_engine.globals);
    registerAnimations(AnimManager::getInstance());
    createUiServices(m_engine.globals);
    createCommonServices(m_engine.globals);
    registerResults();
    registerStates(m_shell.create<StateMachine>(), m_services, m_launch);
    m_shell.create(app).run();
}

Game::~Game() {
    // Screens use the services up to their teardown, so they go first.
    stageRoot().removeAllChildren();
    freeDestroyed();
    m_shell.clear();
    m_services.clear();
}

} // namespace mj
