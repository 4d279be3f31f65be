#include "app/app.h"

#include "engine/state_machine.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "ui/overlays/alarm_tip.h"

namespace mj {

Global<App> app;

App::App() = default;

void App::run() {
    StateMachine::getInstance().changeState(States::Load);
}

bool App::isInRoom() {
    return StateChange::currentState() == States::Room;
}

bool App::isInGame() {
    return G_RoomCfg && G_RoomCfg->isPlaying.get();
}

bool App::checkIsBroke() {
    return MyUserData->isLogin.get() && MyUserData->money.get() < MyBaseInfoData->brokenMoney.get();
}

bool App::checkResponseOk(const Json& reply, bool avoidErrorTip) {
    if (reply["status"].asInt() == 1 && reply["data"].exists()) return true;
    if (!avoidErrorTip) AlarmTip::play(reply["msg"].asString());
    return false;
}

} // namespace mj
