/*
 * Adapts the table to Wuhan rules by supplying the seat and clock makers and by reacting to the
 * room's hooks and server messages. The wildcard, the dealer's seat and the round go from the
 * messages into the shared room config, which freshJuType is called after. Each seat's multiple
 * goes straight to its WhPlayer instead, from the snapshot on a reconnect and from each discard or
 * operation during play.
 */
#include "screens/rules/wuhan/wuhan_variant.h"

#include "engine/event_dispatcher.h"
#include "model/settings/game_setting.h"
#include "model/table/room_config.h"
#include "protocol/packets/play.h"
#include "protocol/packets/stop_round.h"
#include "screens/guide/guide_manager.h"
#include "screens/rules/wuhan/wh_player.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "screens/table/seat/timer_clock.h"

namespace mj {
namespace {

// Gives null for an unknown seat, an empty seat or a player of another class, so callers test the
// result before using it.
WhPlayer* wuhanSeat(RoomController& room, std::optional<LocalSeat> seat) {
    return seat ? dynamic_cast<WhPlayer*>(room.getPlayer(*seat)) : nullptr;
}

} // namespace

WuhanVariant::WuhanVariant() : RoomVariant(GameType::WHMJ) {
    makeSeat = [](RoomController& room, LocalSeat seat, UserData& user, GameData& game) -> RoomSeat& {
        return room.add<WhPlayer>(room, seat, user, game);
    };
    makeClock = makeTimerClock;
}

void WuhanVariant::beforeAdapterGameView() {
    GameSetting& setting = GameSetting::getInstance();
    // The shared sound type is overwritten with the Wuhan choice, so it has to be set before the
    // view is adapted.
    setting.soundType.set(setting.whSoundType.get());
}

void WuhanVariant::beforeDealCardBd(RoomController& /*room*/, const DealCardBd& deal) {
    // Set already here, so that the wildcard is known while the deal itself is handled.
    G_RoomCfg->laiZi.set(deal.iLaiZi);
}

void WuhanVariant::afterDealCardBd(RoomController& room, const DealCardBd& deal) {
    GuideManager::getInstance().onKaiJuGuide();
    G_RoomCfg->bankSeat.set(deal.iBankSeatId);
    // The round is optional in a deal; without one the config keeps the round it had.
    if (deal.iCurQuan) G_RoomCfg->curQuan.set(*deal.iCurQuan);
    G_RoomCfg->laiZi.set(deal.iLaiZi);
    // Comes last, once the dealer, round and wildcard of this deal are all in the config.
    room.freshJuType();
}

void WuhanVariant::beforeReconnSuccess(RoomController& /*room*/, const ReconnSuccess& snapshot) {
    G_RoomCfg->laiZi.set(snapshot.iLaiZi);
}

void WuhanVariant::afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) {
    RoomConfig& config = *G_RoomCfg;
    config.curQuan.set(snapshot.iConfig.iCurQuan);
    config.laiZi.set(snapshot.iLaiZi);
    config.showLaiZi.set(true);
    room.freshJuType();
    if (WhPlayer* me = wuhanSeat(room, SEAT_1)) me->freshWhDoubleNum(snapshot.iMyDoubleNum, true);
    for (const OtherPlayer& other : snapshot.iOtherPlayers)
        if (WhPlayer* seat = wuhanSeat(room, room._converUserToSeat(other.iUserId)))
            seat->freshWhDoubleNum(other.iDoubleNum, true);
}

// The handlers hold the room by reference, so the room must outlive `commands`, which owns them.
void WuhanVariant::listenToCommands(RoomController& room, Owner& commands) {
    listen<ObserverCardBd>(commands,
                           [&room] { room.playClock(ClockKind::Observer, std::nullopt, G_RoomCfg->obTime.get()); });
    listen<OutCardBd>(commands, [&room](const OutCardBd& discard) {
        if (WhPlayer* seat = wuhanSeat(room, room._converUserToSeat(discard.iUserId)))
            seat->freshWhDoubleNum(discard.iDoubleNum, false);
    });
    listen<OperateBd>(commands, [&room](const OperateBd& operation) {
        if (WhPlayer* seat = wuhanSeat(room, room._converUserToSeat(operation.iUserId)))
            seat->freshWhDoubleNum(operation.iDoubleNum, false);
    });
    room.handEnding().endHandsOn(commands, Command::GB_StopRoundBd);
}

} // namespace mj
