#include "screens/rules/guobiao/guobiao_variant.h"

#include "engine/event_dispatcher.h"
#include "model/settings/game_setting.h"
#include "model/table/room_config.h"
#include "protocol/packets/play.h"
#include "protocol/packets/stop_round.h"
#include "screens/rules/guobiao/gb_card_panel.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "screens/table/seat/player.h"
#include "screens/table/seat/timer_clock.h"

namespace mj {

GuobiaoVariant::GuobiaoVariant() : RoomVariant(GameType::GBMJ) {
    makeSeat = seatsWith<GbCardPanel>();
    makeClock = makeTimerClock;
}

void GuobiaoVariant::beforeAdapterGameView() {
    GameSetting& setting = GameSetting::getInstance();
    setting.soundType.set(setting.gbSoundType.get());
}

void GuobiaoVariant::afterDealCardBd(RoomController& room, const DealCardBd& deal) {
    G_RoomCfg->bankSeat.set(deal.iBankSeatId);
    if (deal.iCurQuan) G_RoomCfg->curQuan.set(*deal.iCurQuan);
    room.freshJuType();
}

void GuobiaoVariant::afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) {
    G_RoomCfg->curQuan.set(snapshot.iConfig.iCurQuan);
    room.freshJuType();
}

void GuobiaoVariant::listenToCommands(RoomController& room, Owner& commands) {
    listen<ObserverCardBd>(commands, [&room] { room.playWait(G_RoomCfg->obTime.get()); });
    // A kong that could be robbed only for a win below the room's least fan is passed at once. The common handling
    // has laid the offer out before this; passing takes it away again before it is ever drawn.
    listen<QiangGangHuBd>(commands, [&room](const QiangGangHuBd& offer) {
        auto* me = dynamic_cast<Player*>(room.mySelf());
        if (!me || me->getGameData().isAi.get() || offer.iFanLeast <= 0 || offer.iFanLeast >= 100) return;
        me->requestTakeOperate(kOpeCancel, kHiddenTile, false);
        me->hideOperatePanel();
    });
    room.handEnding().endHandsOn(commands, Command::GB_StopRoundBd);
}

} // namespace mj
