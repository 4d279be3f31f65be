#include "main/registries.h"

#include "app/app_windows.h"
#include "main/load_state.h"
#include "screens/boxes/box_windows.h"
#include "screens/friend_room/friend_room_windows.h"
#include "screens/lobby/lobby_state.h"
#include "screens/rules/rule_sets.h"
#include "screens/social/friends/friend_windows.h"
#include "screens/social/mail/mail_windows.h"
#include "screens/social/rank_windows.h"
#include "screens/social/world_chat/world_chat_windows.h"
#include "screens/table/anim/table_anims.h"
#include "screens/table/popups/table_windows.h"
#include "screens/table/room_state.h"
#include "screens/table/user_info_popu.h"

namespace mj {

void registerStates(StateMachine& machine, Globals& services, const Launch& launch) {
    machine.registerState(States::Load, [&services, &launch](Owner& owner, const Bundle&) -> State& {
        return create<LoadState>(owner, services, launch);
    });
    machine.registerState<LobbyState>(States::Lobby);
    machine.registerState<RoomState>(States::Room);
    registerRuleSets();
}

void registerWindows(WindowConfigMap& windows) {
    registerAppWindows(windows);
    registerTableWindows(windows);
    registerRankWindows(windows);
    registerRuleResults();
    registerPlayerCardWindow(windows);
    registerFriendRoomWindows(windows);
    registerWorldChatWindows(windows);
    registerFriendWindows(windows);
    registerMailWindows(windows);
}

void registerAnimations(AnimManager& anims) {
    registerTableAnims(anims);
    registerRuleAnims(anims);
    registerBoxAnims(anims);
}

} // namespace mj
