/*
 * Reacts to connection events, sends the requests that follow a lobby login, and decides whether
 * screens and rooms may be entered. A new connection leads to `autoRequestLogin`;
 * `onLoginLobbySuccess` then asks for the player's data and ends by following a waiting
 * invitation. Lost connections come back through `enterLobby`, which waits out a change of screen
 * already under way. The checks behind `enter2Scene` also act on a refusal, by opening the login,
 * showing a tip or opening the device's page.
 */
#include "app/app.h"

#include "app/native/native_event.h"
#include "app/platform/platform_manager.h"
#include "app/popup_doors.h"
#include "app/requests/friend_requests.h"
#include "app/requests/lobby_requests.h"
#include "app/requests/welfare_requests.h"
#include "app/room_loading.h"
#include "base/enum_from.h"
#include "base/json_fields.h"
#include "engine/dict.h"
#include "engine/event_dispatcher.h"
#include "engine/motion/timer.h"
#include "engine/state.h"
#include "engine/state_machine.h"
#include "engine/system.h"
#include "model/economy/shop_data.h"
#include "model/models.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/guide_config.h"
#include "model/settings/hall_config.h"
#include "model/table/level_config_data.h"
#include "model/table/room_config.h"
#include "model/welfare/daily_gifts.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/overlays/game_loading.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {

Global<App> app;

App::App() {
    listen<ClosePopu>(*this, [this](const ClosePopu& closed) { popups.onClosePopu(closed); });
    GameLoading::getInstance().commandTimedOut.connect(*this, [this](PendingCommand command) {
        // Of the requests that time out, only the login is reported, and only while the device has
        // a network; without one the time-out says nothing about the gate.
        if (command == PendingCommand(WebCommand::LOGIN_PHP_REQUEST) && isNetworkAvailable())
            reportNetError(NetErrorState::LoginTimedOut);
    });
}

void App::run() {
    StateMachine::getInstance().changeState(States::Load);
}

bool App::isInRoom() const {
    return StateChange::currentState() == States::Room;
}

bool App::isInGame() {
    // `G_RoomCfg` may be empty, which counts as not playing.
    return G_RoomCfg && G_RoomCfg->isPlaying.get();
}

bool App::checkIsBroke() {
    // The comparison is strict: with a limit of 1000, a player holding exactly 1000 is not broke.
    return MyUserData->isLogin.get() && MyUserData->money.get() < MyBaseInfoData->brokenMoney.get();
}

bool App::isNetworkAvailable() const {
    return NativeEvent::getInstance().GetNetAvaliable();
}

void App::reportNetError(NetErrorState state) {
    const Gate& gate = HallConfig::getInstance().gate;
    // The report is built from the gate, so without one nothing is sent. Port 8000 and state 2
    // give the gate's `ip` followed by ":8000_2".
    if (gate.ip.empty() || gate.port == 0) return;
    NativeEvent::getInstance().ReportLuaEvent("NetworkError",
                                              fmt::format("{}:{}_{}", gate.ip, gate.port, static_cast<int>(state)));
}

void App::onSocketConnected() {
    // The manager has already allowed reconnects again, dropped the connect wait and started the heartbeat.
    rooms.onConnected();
    // The flag is read before it is set below: the first connection finds it false and passes
    // true, and later ones pass false.
    if (autoRequestLogin) autoRequestLogin(!autoLogin.get());
    autoLogin.set(true);
}

void App::logOut() {
    Models::clearForLogout();
}

void App::onSocketTimeOut() {
    GameLoading::getInstance().timeoutStop();
}

void App::onSocketDropped() {
    GameLoading::getInstance().timeoutStop();
    // A room entry has a loading screen of its own, which a plain request time-out leaves alone.
    if (GlobalRoomLoading) GlobalRoomLoading->stop();
}

void App::judgeRequestSignInfo() {
    // `init` tells that the award's state is already here. Until it is set, each call that passes
    // the other checks sends the request again.
    const WindowManager& windows = WindowManager::getInstance();
    if (isInRoom() || windows.containsWindowByTag(WindowTag::ReconnMessageBox) ||
        windows.containsWindowByTag(WindowTag::GuidePopu) || !MyUserData->isLogin.get() || MySignAwardData->init.get())
        return;
    GameSocketMgr->sendMsg(WebCommand::SIGN_AWARD_PHP_REQUEST, Json::object(), false);
}

void App::onNetErrorBackToLobby() {
    enterLobby(LobbyBundle{.type = StateEvent::SocketClosed});
}

void App::enterLobby(Bundle bundle) {
    // This is static and waits through the global hub; without a hub it cannot wait and falls
    // through to the code below.
    if (StateChange::stateChanging() && app) {
        // A change of screen under way drops any other, and a kick-out or a lost connection during a room entry
        // would then leave the player at a table that nothing serves. The lobby is entered once that change ends.
        app->m_lobbyWanted = std::move(bundle);
        // One timer serves however many calls arrive during the change, and the bundle of the last
        // call replaces the earlier ones.
        if (!app->m_lobbyWait)
            app->m_lobbyWait = runEvery(*app, kEveryFrame, [] {
                if (StateChange::stateChanging()) return;
                // The handle is cleared before the call, so that a lobby asked for during the
                // change it starts can set up a wait of its own. The bundle is moved out at the
                // same time and is not used twice.
                app->m_lobbyWait.destroy();
                enterLobby(std::exchange(app->m_lobbyWanted, {}));
            });
        return;
    }
    if (StateMachine::getInstance().isRegistered(States::Lobby)) {
        StateChange::changeState(States::Lobby, std::move(bundle));
    } else if (State* current = StateChange::currentStateRef(); current && !StateChange::stateChanging()) {
        current->dealBundleData(bundle);
    }
}

void App::onLoginLobbySuccess() {
    SocketMgr& socket = *GameSocketMgr;
    const UserId user = MyUserData->id.get();
    socket.sendMsg(WebCommand::ONEKEY_HIDE_PHP_REQUEST);
    // The sign-in award may come again at each login; the others once a run, unless someone else signs in.
    popups.setPopuStatus(WindowTag::SignAwardPopu, false);
    // On the first login of the run `m_lastMid` is empty and nothing is cleared. The same user
    // signing in again keeps the record of popups already shown; a different user starts afresh.
    if (m_lastMid && *m_lastMid != user) popups.clearPopu();
    m_lastMid = user;
    announceVersion();
    requestBaseConfig();
    requestBaseInfo();
    PlatformManager::getInstance().requestChargeList(true);
    socket.sendMsg(WebCommand::FIRST_PAY_BAG_PHP_REQUEST, Json::object({{"act", "detail"}}), false);
    judgeRequestSignInfo();
    // The room levels and the payment recommendation are skipped once their models are filled,
    // unlike the requests above, which go out at each login.
    if (!MyLevelConfigData->init.get()) socket.sendMsg(WebCommand::ROOM_CONFIG_PHP_REQUEST);
    if (!MyMoneyRecommendData->init.get()) socket.sendMsg(WebCommand::PAY_RECOMMEND_PHP_REQUEST);
    globalRequestItemList();
    globalRequestFriendList();
    globalRequestFriendShenqingList();
    loadGuide();
    GameConfig::getInstance().lobbyTimes = 1;
    if (PhpManager::getInstance().currPlatform == static_cast<int>(PlatformConfig::applePlatform))
        NativeEvent::getInstance().appleLoginSuccessed();
    enterRoomByInviteLink();
}

/// After an update the stored version is the previous one, so the server hears of the update once.
void App::announceVersion() {
    Dict dict(kUpdateDict);
    dict.load();
    const std::string stored = dict.getString(kVersionKey);
    const std::string& current = PhpManager::getInstance().versionName;
    // An empty stored version means that no login has been recorded on this device, which is not
    // an update. With "1.2" stored and "1.3" running, the server is told "1.3" and that is saved,
    // so the next login finds them equal.
    if (!stored.empty() && stored != current) {
        GameSocketMgr->sendMsg(WebCommand::NOTIFY_UPDATE_AWARD_PHP_REQUEST, Json::object({{"newver", current}}), false);
    }
    dict.setString(kVersionKey, current);
    dict.save();
}

void App::loadGuide() {
    GuideConfig& guide = GuideConfig::getInstance();
    // The user's own flags have to be loaded first, since the reset below tests them and saves
    // only if one of them was set.
    guide.load(MyUserData->id.get());
    // A player who has just registered gets the chooser and the bind invitation, whatever this device remembers.
    if (MyUserData->isRegister.get() && (guide.guidePopued != 0 || guide.bindPopued != 0)) {
        guide.guidePopued = 0;
        guide.bindPopued = 0;
        guide.save();
    }
}

bool App::mayEnter2Scene(WindowTag tag, bool needLogin) const {
    // The order decides what the player sees: someone signed out gets the login popup, even for a
    // feature that is switched off, and the tip appears only after that check passes.
    if (needLogin && !checkCanEnter2Scene()) return false;
    if (checkEnterSceneIsShield(tag)) return false;
    // Except on iOS, the activities open on the device's page, and false keeps `enter2Scene` from
    // opening a window as well. On iOS the result is true and the popup opens through its door.
    if (tag == WindowTag::ActivityPopu && System::getPlatform() != kPlatformIOS) {
        const PhpManager& php = PhpManager::getInstance();
        const ClientIdentity client{
            .versionName = php.versionName, .api = php.api, .appid = php.appid, .deviceId = php.device_id};
        NativeEvent::getInstance().openVelunActivity(toJson(MyUserData->getActivityData(client)));
        return false;
    }
    return true;
}

bool App::checkEnterSceneIsShield(WindowTag tag) const {
    const ShieldData& shield = ShieldData::getInstance();
    bool hidden = false;
    // Tags not listed here have no switch and are never hidden. Asking has a visible effect, since
    // a hidden feature shows the tip at once.
    switch (tag) {
    case WindowTag::ActivityPopu: hidden = shield.activityFlag.get(); break;
    case WindowTag::RankPopu: hidden = shield.rankFlag.get(); break;
    case WindowTag::BoxPopu: hidden = shield.boxFlag.get(); break;
    case WindowTag::FriendPopu: hidden = shield.friendFlag.get(); break;
    default: break;
    }
    if (hidden) AlarmTip::play("敬请期待");
    return hidden;
}

bool App::checkCanEnter2Scene() const {
    const bool signedIn = MyUserData->isLogin.get();
    if (!signedIn) WindowManager::getInstance().open<LoginDoor>({}, WindowStyle::NORMAL);
    return signedIn;
}

void App::enterRoomByInviteLink() {
    // While the room levels are unknown this returns before either source is read, so the
    // invitation in `php.fid` is not used up.
    if (!MyLevelConfigData->init.get() || isInRoom()) return;
    const auto enter = [this](std::int64_t roomId, int gameType, int level) {
        // A game type of 0 or less means a friend's room, found by its id alone, and the level is
        // ignored. A positive type that `GameType` does not know sends no request.
        if (gameType <= 0)
            rooms.requestLoginFriendRoomByRoomId(static_cast<int>(roomId));
        else if (const auto type = knownEnum<GameType>(gameType))
            rooms.requestLoginRoomByRoomId(*type, static_cast<int>(roomId), level);
    };
    const InviteLink link = NativeEvent::getInstance().getOpenGameLink();
    if (link.fid > 0) enter(link.fid, link.gameType, link.level);
    PhpManager& php = PhpManager::getInstance();
    if (php.fid > 0) {
        enter(php.fid, php.gameType, php.level);
        // Cleared so that the same invitation is not followed again at the next login.
        php.fid = 0;
    }
}

} // namespace mj
