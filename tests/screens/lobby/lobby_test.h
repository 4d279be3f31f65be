// A signed-in lobby of the real game against the stand-in, with the chooser that greets a new player put away.
#pragma once

#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/table/level_config_data.h"
#include "screens/lobby/lobby_controller.h"
#include "support/journey/game_test.h"
#include "ui/layers/base_state.h"
#include "ui/windows/window_manager.h"

namespace mj {

class LobbyTest : public GameTest {
protected:
    /// A table that is only there, to leave the lobby for.
    class TableState : public BaseState {};

    LobbyTest() {
        server.requested.connect(scope, [this](const Packet& packet) { sent.push_back(packet); });
        startGame();
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get() && MyLevelConfigData->init.get(); }));
        advance(1s);
        closeLobbyPopups();
        advance(1s);
        sent.clear();
    }

    static LobbyController& lobby() {
        auto* state = dynamic_cast<BaseState*>(StateChange::currentStateRef());
        return dynamic_cast<LobbyController&>(*state->getController());
    }
    static LobbyPage page() { return GameConfig::getInstance().lastPage; }

    /// Leaves for a table and comes back with `bundle`, as a table does.
    void visitTable(Bundle bundle = {}) {
        if (!StateMachine::getInstance().isRegistered(States::Room))
            StateMachine::getInstance().registerState<TableState>(States::Room);
        StateChange::changeState(States::Room);
        advance(500ms);
        StateChange::changeState(States::Lobby, std::move(bundle));
        advance(1s);
    }

    template <class P>
    const P* lastSent() {
        advance(50ms);
        return lastOf<P>(sent);
    }

    std::vector<Packet> sent;
};

} // namespace mj
