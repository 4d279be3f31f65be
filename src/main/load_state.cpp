#include "main/load_state.h"

#include "engine/event_dispatcher.h"
#include "model/models.h"
#include "model/settings/hall_config.h"
#include "ui/layers/scene_loader.h"

namespace mj {
namespace {

Global<GameHost> TheGameHost;
Global<Models> TheModels;

} // namespace

LoadState::LoadState(Globals& services, const Launch& launch) {
    createServices(services, launch);
}

void LoadState::createServices(Globals& services, const Launch& launch) {
    if (!TheGameHost) services.create(TheGameHost, launch.testBuild(), launch.clock);
    if (!TheModels) services.create(TheModels, launch.deployment, *TheGameHost);
    // Of the settings, the models load the server's and the player's only now, so that the device's start values
    // have had their say in `GameConfig` first.
    TheModels->loadSettings();
}

void LoadState::resume(const Bundle& bundle) {
    BaseState::resume(bundle);
    m_wait = after(kConfigWait, [this] { goOn(); });
    HallConfig::getInstance().freshNetConfig(true, *this, [this] { goOn(); });
}

void LoadState::goOn() {
    if (StateChange::currentState() != States::Load || StateChange::stateChanging()) return;
    if (!StateMachine::getInstance().isRegistered(States::Lobby)) return standInForLobby();
    StateChange::changeState(States::Lobby);
}

void LoadState::standInForLobby() {
    if (m_title) return;
    m_title = SceneLoader::load(stageRoot(), "title");
    m_title->setOwner(*this);
}

} // namespace mj
