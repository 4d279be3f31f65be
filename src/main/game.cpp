#include "main/game.h"

#include "anim/anim_manager.h"
#include "app/app.h"
#include "engine/drawing/stage.h"
#include "engine/game_string.h"
#include "engine/state_machine.h"
#include "main/registries.h"
#include "screens/common/common_services.h"
#include "ui/ui_services.h"
#include "ui/windows/window_config.h"

#include <malloc.h>

namespace mj {
namespace {

/// The allocator's heaps: the main thread's, and one that the threads which read pictures and drive the GPU share.
constexpr int kHeaps = 2;

} // namespace

Game::Game(Display& display, Devices devices, Launch launch)
    : m_launch(std::move(launch)),
      m_engine(display, {.seed = m_launch.seed, .dataFolder = m_launch.dataDirectory, .devices = devices}) {
    // Pictures are decoded on other threads too, each with a heap of its own. Left to itself the allocator soon keeps
    // the freed buffers of large pictures in those heaps; mapped apart, they go back to the system at once.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Each of those threads would otherwise get a heap of its own, as many as the machine has cores times eight, and
    // each keeps what was freed in it: the more cores, the more memory held free. The main thread keeps its own.
    mallopt(M_ARENA_MAX, kHeaps);
    GameString::load("string", "zh");
    createAnimServices(m_engine.globals);
    registerAnimations(AnimManager::getInstance());
    createUiServices(m_engine.globals);
    createCommonServices(m_engine.globals);
    registerWindows(WindowConfigMap::getInstance());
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
