/*
 * Hands the state machine and the animation manager to the registration functions of the screens
 * and rules, so that states and animations can be opened without their callers knowing the
 * classes.
 */
#include "main/registries.h"

#include "main/load_state.h"
#include "screens/boxes/box_windows.h"
#include "screens/lobby/lobby_state.h"
#include "screens/rules/rule_sets.h"
#include "screens/table/anim/table_anims.h"
#include "screens/table/room_state.h"

namespace mj {

void registerStates(StateMachine& machine, Globals& services, const Launch& launch) {
    // LoadState needs more than its owner, hence a factory; it keeps references, not copies, of
    // both arguments.
    machine.registerState(States::Load, [&services, &launch](Owner& owner, const Bundle&) -> State& {
        return create<LoadState>(owner, services, launch);
    });
    machine.registerState<LobbyState>(States::Lobby);
    machine.registerState<RoomState>(States::Room);
    registerRuleSets();
}

void registerResults() {
    registerRuleResults();
}

void registerAnimations(AnimManager& anims) {
    registerTableAnims(anims);
    registerRuleAnims(anims);
    registerBoxAnims(anims);
}

} // namespace mj
