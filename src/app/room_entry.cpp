/*
 * Guards and sends the requests that seat the player. An entry, after whatever checks apply to it,
 * shows the loader and goes through `sendEntry`, which sends it at once or keeps it until
 * `onSignedIn`. The checks act on their own, offering coins or opening a message box, so they are
 * more than plain tests. Login and coins are read inside the stored functions, hence at the moment
 * of sending. Ready and change-of-table requests bypass this wait and go straight to the socket.
 */
#include "app/room_entry.h"

#include "app/app.h"
#include "app/app_windows.h"
#include "app/quick_charge.h"
#include "app/room_loading.h"
#include "base/json_fields.h"
#include "engine/state_machine.h"
#include "model/game_types.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/table/room_config.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "protocol/packets/seating.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

Coins coins() {
    return MyUserData->money.get();
}

} // namespace

RoomLogin RoomEntry::roomLogin() {
    const PhpManager& php = PhpManager::getInstance();
    return {.iUserInfoJson = toJson(MyUserData->packPlayerInfo()).encode(),
            .iMtKey = MyUserData->sessionId.get(),
            .iOriginAPI = php.api,
            .iVersion = php.versionCode,
            .iVersionName = php.versionName};
}

void RoomEntry::showLoader() {
    if (GlobalRoomLoading) GlobalRoomLoading->play();
}

bool RoomEntry::checkCanEnterRoom(std::optional<GameType> type, bool reconnect) const {
    if (!type) return false;
    // While `init` is false the level data has no say, and the support map alone decides.
    if (!GameSupportStateMap->contains(*type) ||
        (MyLevelConfigData->init.get() && !MyLevelConfigData->isSupportGameType(*type))) {
        if (app->isInRoom()) App::enterLobby();
        AlarmTip::play("暂不支持该玩法，敬请期待");
        return false;
    }
    if (!GameSocketMgr->checkSocketOk()) return false;
    if (!app->checkCanEnter2Scene()) return false;
    // Tested last, so that coins are offered only when nothing else stands in the way of the
    // entry.
    if (!reconnect && App::checkIsBroke()) {
        app->charge.selectGoodsForChargeVarMoney({.chargeType = ChargeType::BrokeCharge});
        return false;
    }
    return true;
}

void RoomEntry::requestEnterRoom(std::optional<GameType> type, bool quickStart, bool reconnect) {
    // Filled in before the check, which refuses an empty type without telling the player.
    if (!type) type = GameConfig::getInstance().getLastType();
    if (!checkCanEnterRoom(type, reconnect)) return;
    showLoader();
    // Set only after the checks, so a refused request leaves the room's setting as it was.
    G_RoomCfg->isQuickStart.set(quickStart);
    sendEntry([type = *type, quickStart] {
        GameSocketMgr->sendMsg(
            JoinGameReq{.iGameType = type, .iMoney = coins(), .login = roomLogin(), .iQuickStart = quickStart});
    });
}

void RoomEntry::sendEntry(std::function<void()> send) {
    if (m_signedIn) {
        send();
    } else {
        // There is room for one entry: a later one replaces an earlier one that still waits.
        m_waiting = std::move(send);
    }
}

void RoomEntry::onSignedIn(bool comingBack) {
    m_signedIn = true;
    // Taken out before any return, so an entry that is dropped below cannot go out at a later
    // sign-in.
    const std::function<void()> waiting = std::exchange(m_waiting, {});
    // The loader stands for the player's wish to enter: once it has stopped, the entry is dropped.
    // The requests must therefore show it before they call `sendEntry`.
    if (!waiting || !GlobalRoomLoading || !GlobalRoomLoading->isPlaying()) return;
    // This uses `stop` and not `cancelEnterRoom`, which would also send a logout for the table he
    // is going back to.
    if (comingBack) {
        // The way back to the table shows the loader again if it goes there.
        GlobalRoomLoading->stop();
        return;
    }
    waiting();
}

bool RoomEntry::checkCanEnterRoomVarLevel(GameType type, int level) const {
    const auto row = MyLevelConfigData->getLevelConfig(type, level);
    if (!row) return true;
    // Both limits are inclusive: with `require` 1000 and `uppermost` 5000, a player with 1000 or
    // 5000 coins passes, 999 brings the coin offer and 5001 the message box.
    if (coins() < row->require) {
        app->charge.selectGoodsForChargeByLevel({.chargeType = ChargeType::LobbyNotEnoughMoney, .level = level});
        return false;
    }
    if (coins() > row->uppermost) {
        // The button asks for the same type without naming a level. It captures `type` by value
        // because it may be pressed after this call has returned.
        WindowManager::getInstance().open<UppermostDoor>(
            MessageBoxData{.text = "作为雀坛一代大侠，怎么能欺负菜鸟呢！快加入更高级别的场次，与高手对决吧！",
                           .leftText = "确定",
                           .leftFunc = [type] { app->rooms.requestEnterRoom(type, true); },
                           .singleBtn = true},
            WindowStyle::NORMAL);
        return false;
    }
    return true;
}

void RoomEntry::requestLoginRoomByLevel(GameType type, int level) {
    // The order matters, as both tests may speak to the player: the second runs only if the first
    // passes, so he gets one answer.
    if (!checkCanEnterRoom(type, false) || !checkCanEnterRoomVarLevel(type, level)) return;
    showLoader();
    sendEntry([level] {
        GameSocketMgr->sendMsg(QuickLoginRoomByLevelReq{.iLevel = level, .iMoney = coins(), .login = roomLogin()});
    });
}

void RoomEntry::requestLoginRoomByRoomId(GameType type, int roomId, int level) {
    if (!checkCanEnterRoom(type, false)) return;
    // For a friend room's level the condition ends before the coin test, which could otherwise
    // offer coins or open the message box.
    if (FriendRoomLevel(type) != level && !checkCanEnterRoomVarLevel(type, level)) return;
    showLoader();
    sendEntry([roomId] {
        GameSocketMgr->sendMsg(
            QuickLoginRoomByIdReq{.iRoomId = roomId, .iUserId = MyUserData->id.get(), .login = roomLogin()});
    });
}

void RoomEntry::requestLoginFriendRoomByRoomId(int roomId) {
    showLoader();
    sendEntry([roomId] {
        GameSocketMgr->sendMsg(QuickLoginRoomByLevelReq{
            .iLevel = kFriendRoomByIdLevel, .iMoney = coins(), .login = roomLogin(), .iRoomId = roomId});
    });
}

void RoomEntry::requestCreateFriendRoom(FriendRoomChoice choice) {
    showLoader();
    // The choice is moved into the stored function, since the entry may wait beyond this call.
    sendEntry([choice = std::move(choice)] {
        GameSocketMgr->sendMsg(FriendCreateRoomReq{.iLevel = choice.level,
                                                   .iChip = coins(),
                                                   .login = roomLogin(),
                                                   .iLoginWay = static_cast<int>(MyUserData->userType.get()),
                                                   .iReady = true,
                                                   .iRoundNum = choice.roundNum,
                                                   .iPlayType = choice.playType,
                                                   .iBasePoint = choice.basePoint,
                                                   .iHuan3 = choice.huan3,
                                                   .iDingQue = choice.dingQue,
                                                   .iExtend = choice.extend});
    });
}

bool RoomEntry::checkReadyByGameAndLevel(GameType type, int level) const {
    const auto row = MyLevelConfigData->getLevelConfig(type, level);
    // `xzrequire` is a limit apart from `require`, which governs entering. Having exactly that
    // many coins is enough, and a level without a row passes.
    return !row || coins() >= row->xzrequire;
}

void RoomEntry::requestRoomReady(std::optional<GameType> type, std::optional<int> level) {
    const GameType game = type.value_or(G_RoomCfg->gameType.get());
    const int stake = level.value_or(G_RoomCfg->level.get());
    if (!G_RoomCfg->isFriendRoom.get() && !checkReadyByGameAndLevel(game, stake)) {
        // A broke player gets the general offer before any level is considered. In both cases that
        // return here, no ready request is sent.
        if (App::checkIsBroke()) {
            app->charge.selectGoodsForChargeVarMoney({.chargeType = ChargeType::BrokeCharge});
            return;
        }
        if (MyLevelConfigData->getSuggestLevelConfigVarMoney(coins(), game)) {
            app->charge.selectGoodsForChargeByLevel(
                {.chargeType = ChargeType::NotEnoughMoney, .level = G_RoomCfg->level.get()});
            return;
        }
        // No level suits him at all: the server decides.
    }
    GameSocketMgr->sendMsg(ReadyReq{});
}

std::pair<std::optional<LevelConfig>, std::optional<LevelConfig>> RoomEntry::findChangeRoomConfig() const {
    const GameType game = G_RoomCfg->gameType.get();
    return {MyLevelConfigData->getLevelConfig(game, G_RoomCfg->level.get()),
            MyLevelConfigData->getSuggestLevelConfigVarMoney(coins(), game)};
}

bool RoomEntry::judgeNeedGoAdvance() const {
    if (G_RoomCfg->isFriendRoom.get()) return false;
    const auto [current, suggested] = findChangeRoomConfig();
    // With a current level of 1000 to 5000 and a suggested one that requires 4000, 5000 coins give
    // false and 5001 give true.
    return current && suggested && suggested->require > current->require && coins() > current->uppermost;
}

ChangeDeskType RoomEntry::requestChangeDesk(std::optional<ChangeDeskType> type) {
    if (!type) {
        const auto [current, suggested] = findChangeRoomConfig();
        // Unlike `judgeNeedGoAdvance`, this does not compare the coins with `uppermost`, so it may
        // choose `Up` while that still says false. If either row is missing, it is a plain change.
        type =
            current && suggested && suggested->require > current->require ? ChangeDeskType::Up : ChangeDeskType::Change;
    }
    // Only a plain change is held to the current level's coins; `Up` and `Down` go out untested. A
    // caller that passes `Down` itself gets the same value back after a request was sent.
    if (*type == ChangeDeskType::Change &&
        !checkReadyByGameAndLevel(G_RoomCfg->gameType.get(), G_RoomCfg->level.get())) {
        app->charge.selectGoodsForChargeByLevel(
            {.chargeType = ChargeType::NotEnoughMoney, .level = G_RoomCfg->level.get()});
        return ChangeDeskType::Down;
    }
    G_RoomCfg->isQuickStart.set(true);
    GameSocketMgr->sendMsg(ChangeDeskReq{.iChangeType = *type, .iQuickStart = true});
    return *type;
}

std::optional<int> RoomEntry::getSuggestLevel() const {
    // A level of 0 or below counts as having no current level.
    if (G_RoomCfg->level.get() > 0) return G_RoomCfg->level.get();
    GameType type = GameConfig::getInstance().getLastType();
    // The last type played may not be among those offered; the first type then takes its place.
    if (!GameSupportStateMap->contains(type)) type = kFirstGameType;
    const auto row = MyLevelConfigData->getSuggestLevelConfigVarMoney(coins(), type);
    if (!row) return std::nullopt;
    return row->level;
}

} // namespace mj
