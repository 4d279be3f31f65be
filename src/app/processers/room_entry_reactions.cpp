/*
 * Handles signing in to the lobby, entering or returning to a table, and each way in which a room
 * turns the player away. A successful entry stores the table's rules in the room configuration and
 * hands the record to the room loader. Refusals and put-outs go through backToLobby, which carries
 * the message and the wish for a new login to the lobby. Game types that this client does not
 * support are left again with a tip. The table's own commands are only passed on.
 */
#include "app/app.h"
#include "app/processers/lobby_reactions.h"
#include "app/room_loading.h"
#include "engine/state_machine.h"
#include "model/game_types.h"
#include "model/player/user_data.h"
#include "model/settings/deployment.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "protocol/packets/deal.h"
#include "protocol/packets/friend_room.h"
#include "protocol/packets/lobby.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/snapshot.h"
#include "ui/overlays/alarm_tip.h"

#include <fmt/core.h>

namespace mj {
namespace {

bool atTable() {
    return app && app->isInRoom();
}

// Every entry is checked against this map, because the server may name a game type that this
// client has no screens for.
bool offered(GameType type) {
    return GameSupportStateMap->contains(type);
}

/// Ends a room entry in the lobby, whose message box tells why.
void backToLobby(std::string message, bool reLogin) {
    // The friends chosen for a room that was not entered are not invited into the next one.
    G_RoomCfg->friendInviteData.reset();
    // The lobby gets its message before the loader stops. The loader may be absent, so it is
    // tested first.
    App::enterLobby(LobbyBundle{StateEvent::LoginRoomError, std::move(message), reLogin});
    if (GlobalRoomLoading) GlobalRoomLoading->stop();
}

// After a login there are three cases. The server names a table of a supported type: the player is
// sent back to it. It names one of an unsupported type: a player at a table returns to the lobby
// with a tip, and anyone else simply stays there. It names none although the client is at a table:
// entry is requested again with the game type last stored.
void onLoginLobbyRsp(const LoginLobbyRsp& rsp) {
    // Told first whether a return to a table is coming, before any entry is requested below.
    if (app) app->rooms.onSignedIn(rsp.reConnInfo.has_value() || atTable());
    if (rsp.reConnInfo && offered(rsp.reConnInfo->iGameType)) {
        if (atTable()) {
            // At a table the reconnection is announced before the request goes out, so that the
            // running table can prepare for the record that follows.
            dispatch(RequestReconn{});
            app->rooms.requestEnterRoom(rsp.reConnInfo->iGameType, false, true);
        } else {
            app->rooms.requestEnterRoom(rsp.reConnInfo->iGameType, true, true);
        }
    } else if (rsp.reConnInfo) {
        if (atTable()) {
            App::enterLobby();
            AlarmTip::play("暂不支持该玩法，敬请期待");
        }
    } else if (atTable()) {
        dispatch(RequestReconn{});
        app->rooms.requestEnterRoom(G_RoomCfg->gameType.get(), false, false);
    }
    // Comes after the decision about the table, in all three cases.
    if (app) app->onLoginLobbySuccess();
}

/// Hands a table that was entered or come back to over to the room-entry loader, with the whole record for the room
/// state to build itself from, or leaves one that this client cannot play.
template <class Entered>
void onEnterRoom(const Entered& record) {
    const TableConfig& config = record.iConfig;
    RoomConfig& room = *G_RoomCfg;
    room.gameType.set(config.iGameType);
    room.playType.set(config.iPlayType);
    // Stored even for an unsupported type, since the leaving step below asks the room
    // configuration whether this is a friend room.
    room.friendRoomInfo.set(config.iFriendRoomInfo);
    if (offered(config.iGameType)) {
        if (GlobalRoomLoading) GlobalRoomLoading->onEnsureGameType(record);
        return;
    }
    // The server has already seated the player, so going back to the lobby is not enough: one of
    // the two requests below must also give up the seat.
    if (atTable()) App::enterLobby();
    if (GlobalRoomLoading) GlobalRoomLoading->stop();
    AlarmTip::play("暂不支持该玩法");
    if (room.isFriendRoom.get() && config.iFriendRoomInfo) {
        // A friend room is left by its room id with a request of its own; an ordinary table takes
        // the plain logout.
        GameSocketMgr->sendMsg(
            FriendLeaveRoomReq{.iUserId = MyUserData->id.get(), .iRoomId = config.iFriendRoomInfo->iRoomId});
    } else {
        GameSocketMgr->sendMsg(LogoutRoomReq{});
    }
}

std::string playTimeText(std::chrono::seconds wait) {
    // A negative wait counts as 0, so the sentence never shows a time below zero.
    const auto seconds = std::max<std::int64_t>(wait.count(), 0);
    const auto hours = seconds / 3600;
    const auto minutes = seconds % 3600 / 60;
    // Only the larger units are shown, rounded down: 3725 seconds give 1 hour and 2 minutes, 90
    // seconds give 1 minute, and 45 seconds are shown as seconds.
    const std::string time = hours > 0     ? fmt::format("{}小时{}分钟", hours, minutes)
                             : minutes > 0 ? fmt::format("{}分钟", minutes)
                                           : fmt::format("{}秒", seconds % 60);
    const std::string sentence = "亲，您还需要" + time + "才可以进入游戏";
    // The value selects the advice that follows the sentence: 1 adds the reminder about study and
    // rest, -1 and -2 ask for the anti-addiction details, and other values add nothing.
    switch (MyUserData->isAult.get()) {
    case 1: return sentence + "，请合理安排学习生活时间";
    case -1:
    case -2: return sentence + "，请填写防沉迷信息";
    default: return sentence;
    }
}

void onLoginRoomErr(const LoginRoomErr& err) {
    LobbyBundle bundle = roomRefusal(err);
    backToLobby(std::move(bundle.msgTip), bundle.reLogin);
}

void onGameReadyStart() {
    // A player who already sits at a table needs no call to come in.
    if (atTable()) return;
    AlarmTip::play("牌局已经开始咯， 赶紧进房间吧");
    app->rooms.requestEnterRoom();
}

/// Commands that only the screens handle; mapped so that they reach the bus.
constexpr std::array kPassedOn{
    Command::RobotCardsBd,
    Command::HeatBeatReq,
    Command::HeatBeatRsp,
    Command::LoginLobbyReq,
    Command::LobbyOnlineReq,
    Command::LobbyOnlineRsp,
    Command::UserEnterBd,
    Command::RoomInfoBd,
    Command::ReadyReq,
    Command::UserReadyBd,
    Command::UserCancelReadyBd,
    Command::UserExitBd,
    Command::LogoutRoomRsp,
    Command::GameStartBd,
    Command::ObserverCardBd,
    Command::UserAiBd,
    Command::SendChat,
    Command::SendFace,
    Command::SendProp,
    Command::SendOperate,
    Command::LogoutRoomReq,
    Command::RequestOutCard,
    Command::RequestOperate,
    Command::RequestAi,
    Command::OwnGrabCardBd,
    Command::OtherGrabCardBd,
    Command::OutCardBd,
    Command::OperateBd,
    Command::OperateCancelBd,
    Command::StopGameBd,
    Command::QiangGangHuBd,
    Command::RoomOutCardReq,
    Command::UserChat,
    Command::UserFace,
    Command::JoinGameReq,
    Command::GB_StopRoundBd,
    Command::SH_StopRoundBd,
    Command::SH_ChengBaoBd,
    Command::GD_StopRoundBd,
    Command::SwapCardStartBd,
    Command::SwapCardReq,
    Command::SwapCardRsp,
    Command::DoubleHuReq,
    Command::DoubleHuBd,
    Command::DoubleFinishBd,
    Command::DoubleOutCardBd,
    Command::DoubleGrabCardBd,
    Command::GfxyBd,
    Command::NoticeMoneyChangeRsp,
    Command::HaiDiManYouBd,
    Command::SERVER_CMD_DINGQUE_START,
    Command::SERVER_CMD_DINGQUE_RESULT,
    Command::SERVER_BROADCAST_STOP_ROUND_SC_GAME,
    Command::SERVER_BROADCAST_STOP_ROUND_SC_END,
    // The deal's banker seat reads as 0 when the packet has none.
    Command::DealCardBd,
};

} // namespace

LobbyBundle roomRefusal(const LoginRoomErr& err) {
    // The defaults suit an unexpected error, with the code shown and no new login. Each case below
    // overrides only what differs.
    struct Refusal {
        std::string text;
        bool withCode = true;
        bool reLogin = false;
    };
    // The number serves both the choice of the text and the code shown to the player, so an
    // unknown type still reports its value.
    const int type = static_cast<int>(err.iErrType);
    const Refusal refusal = [&]() -> Refusal {
        switch (type) {
        case 2:
        case 3: return {"您的账号在别处登录，请重新登录！", true, true};
        case 5: return {"桌子不存在，请您重试！"};
        case 6: return {"加入房间错误，请重新登录！", true, true};
        case 7:
        case 8: return {"房间已满，无法进入", false};
        // The amount comes from the packet. The player can understand this refusal without help,
        // so no code is added.
        case 9: return {fmt::format("您的金币数不足{}，无法进入房间！", err.iNeedMoney), false};
        case 16: return {playTimeText(err.iTime), false};
        case 28: return {"房间已解散！", false};
        default: return {"加入房间异常，请您重试！"};
        }
    }();
    return {.type = StateEvent::LoginRoomError,
            .msgTip = refusal.withCode ? fmt::format("{}\n\nerrorCode = {}", refusal.text, type) : refusal.text,
            .reLogin = refusal.reLogin};
}

// Entering and reconnecting share one template, since both records carry the table's
// configuration. The refusals without a type bring their own fixed texts.
void addRoomEntryReactions(SocketProcesser& processer) {
    const Owner& owner = *GameSocketMgr;
    processer.on<LoginLobbyRsp>(owner, onLoginLobbyRsp);
    processer.on<LoginRoomRsp>(owner, onEnterRoom<LoginRoomRsp>);
    processer.on<ReconnSuccess>(owner, onEnterRoom<ReconnSuccess>);
    processer.on<LoginRoomErr>(owner, onLoginRoomErr);
    processer.on<LoginRoomOtherErr>(owner, [] { backToLobby("连接异常，请重新登录！", true); });
    processer.on<LoginRoomServerErr>(owner, [] { backToLobby("该房间不存在！", false); });
    // Being put out of the lobby requires a new login, and the message includes the hotline of
    // this deployment.
    processer.on<LobbyKickOutBd>(owner, [] {
        backToLobby("您的账号登录异常，若非您本人操作，请及时修改密码；如有问题，请联系：" +
                        Deployment::getInstance().hotline + "。",
                    true);
    });
    processer.on<ChangeDeskErr>(owner, [](const ChangeDeskErr& err) {
        if (err.iRect == -1) AlarmTip::play(err.iMsg);
        // Cleared on each such error, also when no message is shown, so that a failed change of
        // table does not leave the quick start switched on.
        G_RoomCfg->isQuickStart.set(false);
    });
    processer.on<GameCostBd>(owner, [](const GameCostBd& cost) { AlarmTip::play(cost.iMessage); });
    processer.on<GameReadyStartBd>(owner, onGameReadyStart);
    for (Command command : kPassedOn) processer.passThrough(command);
}

} // namespace mj
