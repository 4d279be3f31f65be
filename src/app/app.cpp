#include "app/app.h"

#include "app/requests/friend_requests.h"
#include "app/requests/welfare_requests.h"

#include "engine/dict.h"
#include "engine/state_machine.h"
#include "model/economy/item_data.h"
#include "model/economy/shop_data.h"
#include "model/models.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/table/level_config_data.h"
#include "model/table/room_config.h"
#include "model/welfare/daily_gifts.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "net/socket_tip.h"
#include "ui/overlays/alarm_tip.h"

namespace mj {

Global<App> app;

App::App() = default;

void App::run() {
    StateMachine::getInstance().changeState(States::Load);
}

bool App::isInRoom() const {
    return StateChange::currentState() == States::Room;
}

bool App::isInGame() {
    return G_RoomCfg && G_RoomCfg->isPlaying.get();
}

bool App::checkIsBroke() {
    return MyUserData->isLogin.get() && MyUserData->money.get() < MyBaseInfoData->brokenMoney.get();
}

bool App::checkResponseOk(const Json& reply, bool avoidErrorTip) {
    const Json& data = reply["data"];
    if (reply["status"].asInt() == 1 && data.exists() && !(data.isBool() && !data.asBool())) return true;
    if (!avoidErrorTip) AlarmTip::play(reply["msg"].asString());
    return false;
}

void App::onSocketConnected() {
    // The manager has already allowed reconnects again, dropped the connect wait and started the heartbeat.
    if (autoRequestLogin) autoRequestLogin(!autoLogin.get());
    autoLogin.set(true);
}

void App::logOut() {
    Models::clearForLogout();
}

void App::onNetErrorBackToLobby() {
    // Until the lobby is there, the title that stands in for it stays, and the player may try again from there.
    if (!StateMachine::getInstance().isRegistered(States::Lobby)) return;
    StateChange::changeState(States::Lobby, LobbyBundle{.type = StateEvent::SocketClosed});
}

void App::onLoginLobbySuccess() {
    SocketMgr& socket = *GameSocketMgr;
    socket.sendMsg(WebCommand::ONEKEY_HIDE_PHP_REQUEST);
    m_lastMid = MyUserData->id.get();
    announceVersion();
    requestBaseConfig();
    requestBaseInfo();
    socket.sendMsg(WebCommand::FIRST_PAY_BAG_PHP_REQUEST, Json::object({{"act", "detail"}}), false);
    if (!isInRoom() && MyUserData->isLogin.get() && !MySignAwardData->init.get())
        socket.sendMsg(WebCommand::SIGN_AWARD_PHP_REQUEST, Json::object(), false);
    if (!MyLevelConfigData->init.get()) socket.sendMsg(WebCommand::ROOM_CONFIG_PHP_REQUEST);
    if (!MyMoneyRecommendData->init.get()) socket.sendMsg(WebCommand::PAY_RECOMMEND_PHP_REQUEST);
    if (!ItemConfig->init.get()) socket.sendMsg(WebCommand::ITEM_LIST_PHP_REQUEST);
    globalRequestFriendList();
    globalRequestFriendShenqingList();
    GameConfig::getInstance().lobbyTimes = 1;
}

/// After an update the stored version is the previous one, so the server hears of the update once.
void App::announceVersion() {
    Dict dict(kUpdateDict);
    dict.load();
    const std::string stored = dict.getString(kVersionKey);
    const std::string& current = PhpManager::getInstance().versionName;
    if (!stored.empty() && stored != current) {
        GameSocketMgr->sendMsg(WebCommand::NOTIFY_UPDATE_AWARD_PHP_REQUEST, Json::object({{"newver", current}}), false);
    }
    dict.setString(kVersionKey, current);
    dict.save();
}

} // namespace mj
