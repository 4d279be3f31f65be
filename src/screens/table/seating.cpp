/*
 * Turns the server's messages about users entering, readying and leaving into changes at the
 * seats. Where a seat object exists the change goes through it; otherwise it is written straight
 * to the seat's model. freshReadyCount recounts the models and sets readyCount, and a binding made
 * in the constructor passes that to onReadyCount, which runs the countdown at the last unready
 * seat. A separate auto-ready timer readies the player, moves him to another table or sends him to
 * the lobby.
 */
#include "screens/table/seating.h"

#include "app/app.h"
#include "engine/motion/scheduler.h"
#include "engine/state.h"
#include "model/economy/prop_data.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_names.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "screens/table/friend_table.h"
#include "screens/table/room_controller.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/widgets/image.h"

#include <fmt/core.h>

namespace mj {
namespace {

constexpr int kReadyTipLevel = 100;

void playEffect(std::string_view name) {
    if (kEffectPlayer) kEffectPlayer->play(name);
}

} // namespace

// G_RoomCfg has to exist by now, as it is used unchecked.
Seating::Seating(RoomController& room) : m_room(room), m_readyBind(room) {
    G_RoomCfg->readyCount.bind(m_readyBind, [this](int count) { onReadyCount(count); });
}

Seating::~Seating() {
    cancel();
    // The tip is a child of the room, not of this object, so it has to be removed explicitly.
    if (m_readyTipView) m_readyTipView->destroy();
}

void Seating::initCommandFuncMap(Owner& commandMap) {
    Owner& commands = m_commands.within(commandMap);
    listen<UserReadyBd>(commands, [this](const UserReadyBd& ready) { onUserReady(ready.iUserId); });
    listen<UserCancelReadyBd>(commands, [this](const UserCancelReadyBd& cancel) { onUserCancelReady(cancel.iUserId); });
    listen<RoomInfoBd>(commands, [this](const RoomInfoBd& info) { onRoomInfoBd(info); });
    listen<UserEnterBd>(commands, [this](const UserEnterBd& enter) { onUserEnter(enter.player); });
    listen<UserExitBd>(commands, [this](const UserExitBd& exit) { onUserExit(exit.iUserId); });
    listen<LogoutRoomRsp>(commands, [this] { onLogoutRoomRsp(); });
}

void Seating::onEnterRoomSuccess(const LoginRoomRsp& reply) {
    RoomConfig& room = *G_RoomCfg;
    RoomSeat* me = m_room.mySelf();
    m_room.setEnterType(EnterType::ET_NORMAL);
    // A hand still marked as running when the login reply arrives is over; its table is cleared
    // before the reply's data goes in.
    if (room.isPlaying.get()) {
        AlarmTip::play("牌局已经结束，请继续下一局吧");
        m_room.resetGameTable();
        room.isPlaying.set(false);
        if (me) me->showReadyView(true);
    } else {
        room.isPlaying.set(false);
        if (me) me->showReadyView(false);
    }
    // The room is given the player's own seat number here, before onUserEnter asks it to turn
    // table seats into local ones.
    room.initInfo(reply.iConfig, reply.iMySeatId);
    MyUserData->seatId.set(reply.iMySeatId);
    const auto& friendRoom = reply.iConfig.iFriendRoomInfo;
    // In a friend room iMyMoney is the score and the real coins come separately: with iMyMoney 500
    // and iRealMoney 20000, money becomes 20000 and battleScore 500.
    MyUserData->setMoney(friendRoom ? friendRoom->iRealMoney : reply.iMyMoney);
    MyUserData->refreshInfo();

    SeatModel& mine = m_room.seatModel(SEAT_1);
    if (room.isFriendRoom.get()) mine.game->battleScore.set(reply.iMyMoney);
    if (me) {
        me->hideOperatePanel();
        me->onEnterRoom(false);
    } else {
        mine.game->isExist.set(true);
    }
    // The other seats are emptied before the reply's players are seated, so that nobody missing
    // from the list stays behind.
    for (LocalSeat seat : {SEAT_2, SEAT_3, SEAT_4}) {
        if (RoomSeat* other = m_room.getPlayer(seat))
            other->onUserExit();
        else
            m_room.seatModel(seat).game->clear();
    }
    for (const SeatedPlayer& player : reply.iPlayersInfo) onUserEnter(player);
    freshReadyCount();
    m_room.friendTable().reconnSuccessBillData(reply.iConfig.iFriendRoomBillInfo);
}

void Seating::onUserEnter(const SeatedPlayer& player) {
    playEffect(Effects::AudioEnter);
    const RoomConfig& room = *G_RoomCfg;
    // A seat from the wire may be anything, and nobody but the player sits on his own seat.
    if (!player.iSeatId.valid()) return;
    const LocalSeat seat = room.getLocalSeatId(player.iSeatId);
    if (seat == SEAT_1 && player.iUserId != MyUserData->id.get()) return;
    SeatModel& model = m_room.seatModel(seat);
    if (RoomSeat* object = m_room._initPlayer(seat)) {
        object->clearTableForGame();
        object->onEnterRoom(player.iIsReady);
        object->initPlayerInfo(player);
    } else {
        // Without seat objects the room still knows who sits where.
        model.game->isExist.set(true);
        // At the player's own seat only isExist is set; his ready flag and user data are left as
        // they are.
        if (seat != SEAT_1) {
            model.game->isReady.set(player.iIsReady);
            model.user->initPlayerInfo(player);
        }
    }
}

void Seating::onUserReady(UserId user) {
    const auto seat = m_room._converUserToSeat(user);
    if (!seat) return;
    playEffect(Effects::AudioReady);
    if (RoomSeat* object = m_room.getPlayer(*seat)) {
        object->clearTableForGame();
        object->onUserReady();
    } else {
        GameData& game = *m_room.seatModel(*seat).game;
        game.isExist.set(true);
        game.isReady.set(true);
    }
    if (*seat == SEAT_1) showReadyView();
    // Last, because the count reads the flags changed above.
    freshReadyCount();
}

void Seating::onUserCancelReady(UserId user) {
    const auto seat = m_room._converUserToSeat(user);
    if (!seat) return;
    if (RoomSeat* object = m_room.getPlayer(*seat))
        object->onCancelUserReady();
    else
        m_room.seatModel(*seat).game->isReady.set(false);
    if (*seat == SEAT_1) showReadyView();
    freshReadyCount();
}

void Seating::onUserExit(UserId user) {
    playEffect(Effects::AudioLeft);
    const auto seat = m_room._converUserToSeat(user);
    // An empty optional compares unequal to SEAT_1, so an unknown user falls through to the
    // recount alone.
    if (seat == SEAT_1) {
        m_room.leaveToLobby();
        return;
    }
    if (seat) {
        if (RoomSeat* object = m_room.getPlayer(*seat)) {
            object->onUserExit();
            object->clearTableForGame();
        } else {
            GameData& game = *m_room.seatModel(*seat).game;
            game.isExist.set(false);
            game.isReady.set(false);
        }
    }
    freshReadyCount();
}

void Seating::onLogoutRoomRsp() {
    if (G_RoomCfg->isFriendRoom.get()) {
        m_room.leaveToLobby();
        return;
    }
    m_room.leaveToLobby(LobbyBundle{.type = StateEvent::ReadyTimeout, .msgTip = "长时间未准备，请重新选择房间。"});
}

void Seating::onRoomInfoBd(const RoomInfoBd& info) {
    RoomConfig& room = *G_RoomCfg;
    // Read before the new level is stored. Only a change from a level above zero counts: 3 to 5
    // sets playChanged, 0 to 3 or 3 to 3 does not.
    const int before = room.level.get();
    room.obTime.set(info.iObTime);
    room.fanLeast.set(info.iFanLeast);
    room.gameType.set(info.iGameType);
    room.roomName.set(info.iRoomName);
    if (info.iPlayType) room.playType.set(*info.iPlayType);
    if (info.iOpenBankrupt) room.openBankrupt.set(*info.iOpenBankrupt);
    room.level.set(info.iLevel);
    if (before > 0 && before != info.iLevel) room.playChanged.set(true);
    if (!MyPropData->getConfigByLevel(info.iLevel) && GameSocketMgr)
        GameSocketMgr->sendMsg(WebCommand::PROP_PHP_REQUEST, Json::object({{"level", info.iLevel}}), false);
    const bool seatOneReady = m_room.seatModel(SEAT_1).game->isReady.get();
    // Quick start readies the player without showing the ready view, and holds for one message
    // only, since the flag is cleared below either way.
    if (room.isQuickStart.get()) {
        if (!seatOneReady) requestReady();
    } else {
        showReadyView();
    }
    room.isQuickStart.set(false);
    if (m_room.enterType() == EnterType::ET_NORMAL && room.isFriendRoom.get()) m_room.friendTable().sendInvitations();
}

void Seating::freshReadyCount() {
    int ready = 0;
    for (LocalSeat seat : kLocalSeats) {
        const GameData& game = *m_room.seatModel(seat).game;
        // A ready flag left at an empty seat does not count.
        if (game.isExist.get() && game.isReady.get()) ++ready;
    }
    G_RoomCfg->readyCount.set(ready);
}

void Seating::requestReady() {
    RoomConfig& room = *G_RoomCfg;
    const auto& info = room.friendRoomInfo.get();
    if (!room.isFriendRoom.get() || !info) {
        m_room.resetGameTable();
        if (app) app->rooms.requestRoomReady();
        return;
    }
    m_room.friendTable().requestReady();
}

void Seating::showReadyView() {
    if (RoomSeat* me = m_room.mySelf()) me->showReadyView(!G_RoomCfg->isPlaying.get());
}

// A player still in the hand is refused; one who is out of it leaves it first, and only then is
// the table reset and the change requested.
void Seating::requestChangeDesk(std::optional<ChangeDeskType> type) {
    if (m_room.isInHand()) {
        AlarmTip::play("请在游戏结束后进行");
        return;
    }
    // A winner who is out of the hand leaves it to the others.
    if (m_room.isPlaying()) m_room.leaveHandInPlay();
    m_room.resetGameTable();
    if (app) app->rooms.requestChangeDesk(type);
}

void Seating::onStartAutoReadyAnim() {
    if (!GameConfig::getInstance().autoReady) return;
    // Only one auto-ready timer runs at a time; its start time is kept so that onReadyCount can
    // show what is left of it.
    m_autoReady.destroy();
    m_autoReadyStart = Scheduler::getInstance().now();
    m_autoReady = runAfter(m_readyBind, kAutoReadyTime, [this] { onAutoReadyEnd(); });
}

void Seating::onAutoReadyEnd() {
    // Emptied first, so that onReadyCount no longer takes this timer as running.
    m_autoReady.destroy();
    if (m_room.seatModel(SEAT_1).game->isReady.get()) return;
    // Two limits apply. With brokenMoney 1000 and xzrequire 2000, a player with 500 leaves here.
    // One with 1500 gets past this check but leaves at the end, and one with 2500 readies, unless
    // the advance check moves either of them up first.
    if (MyUserData->money.get() < MyBaseInfoData->brokenMoney.get()) {
        AlarmTip::play("金币不足，请重新选择房间");
        m_room.leaveToLobby();
        return;
    }
    if (!app) return;
    const auto [current, suggested] = app->rooms.findChangeRoomConfig();
    if (!current || !suggested) return;
    if (app->rooms.judgeNeedGoAdvance()) {
        app->rooms.requestChangeDesk(ChangeDeskType::Up);
    } else if (MyUserData->money.get() >= current->xzrequire) {
        requestReady();
    } else {
        AlarmTip::play("金币不足，请重新选择房间");
        m_room.leaveToLobby();
    }
}

void Seating::onReadyCount(int count) {
    if (G_RoomCfg->isFriendRoom.get()) return;
    const bool three = count == PLAYER_COUNT - 1;
    if (m_readyTipView) m_readyTipView->setVisible(three);
    // The old countdown ends before another can start, so two never tick on the same digits.
    stopCountdown();
    if (!three) return;
    std::optional<LocalSeat> target;
    for (LocalSeat seat : kLocalSeats) {
        const GameData& game = *m_room.seatModel(seat).game;
        if (game.isExist.get() && !game.isReady.get()) {
            target = seat;
            break;
        }
    }
    // Three are ready and the fourth seat is empty: there is nobody to wait for.
    if (!target) {
        if (m_readyTipView) m_readyTipView->setVisible(false);
        return;
    }
    if (!m_readyTipView) {
        auto& view = m_room.add<DrawingEmpty>();
        view.setName("readyTip");
        view.setLevel(kReadyTipLevel);
        view.add<Image>("room/ready_mask.png").setName("time_view");
        auto& first = view.add<Image>("room/awardNum/win1.png");
        first.setName("num1");
        first.setAlign(Align::kAlignCenter);
        first.setPos(-15, 0);
        auto& second = view.add<Image>("room/awardNum/win1.png");
        second.setName("num2");
        second.setAlign(Align::kAlignCenter);
        second.setPos(15, 0);
        m_readyTipView = view;
    }
    DrawingBase& view = *m_readyTipView;
    view.setVisible(true);
    // Without a seat object the tip keeps its last place; with one that has no anchor it goes to
    // the default point.
    if (RoomSeat* seat = m_room.getPlayer(*target)) view.setPos(seat->getReadyTipPos().value_or(Vec2{}));
    int from = kReadyCountdownFrom;
    // With the auto-ready timer running, the display joins it part way: after 3.7 seconds the cast
    // gives 3 and the countdown starts at 7.
    if (m_autoReady) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::seconds>(Scheduler::getInstance().now() - m_autoReadyStart);
        from = 10 - static_cast<int>(elapsed.count());
    }
    m_countdownValue = from;
    showCountdown();
    // The timer is started on the tip view, but its function uses this object, hence the guard on
    // m_readyBind. Below zero it keeps ticking without drawing, until stopCountdown ends it.
    m_countdown = runEvery(view, 1000ms, whileAlive(m_readyBind, [this] {
                               --m_countdownValue;
                               if (m_countdownValue >= 0) showCountdown();
                           }));
}

void Seating::showCountdown() {
    if (!m_readyTipView) return;
    // A late start can be below zero and is shown as 0. The number is split by ten: 10 gives
    // images 1 and 0, 7 gives 0 and 7.
    const int shown = std::max(m_countdownValue, 0);
    if (auto* tens = m_readyTipView->tryFind<Image>("num1"))
        tens->setFile(fmt::format("room/awardNum/win{}.png", shown / 10));
    if (auto* ones = m_readyTipView->tryFind<Image>("num2"))
        ones->setFile(fmt::format("room/awardNum/win{}.png", shown % 10));
}

void Seating::stopCountdown() {
    m_countdown.destroy();
}

// Stops both timers and leaves the tip view in place; the destructor removes that itself.
void Seating::cancel() {
    m_autoReady.destroy();
    stopCountdown();
}

} // namespace mj
