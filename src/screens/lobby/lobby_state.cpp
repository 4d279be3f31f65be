/*
 * Creates the lobby's controller on load, unless one already exists.
 */
#include "screens/lobby/lobby_state.h"

#include "screens/lobby/lobby_controller.h"

namespace mj {

bool LobbyState::load() {
    if (!getController()) createController<LobbyController>();
    return true;
}

} // namespace mj
