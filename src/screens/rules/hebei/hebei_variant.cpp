/*
 * Fits Hebei into the room through the hooks of RoomVariant. A deal and a reconnect both write to
 * G_RoomCfg first and call freshJuType last, kong money is handed to onGfxyBd, and a hand ends on
 * GB_StopRoundBd.
 */
#include "screens/rules/hebei/hebei_variant.h"

#include "engine/event_dispatcher.h"
#include "model/settings/game_setting.h"
#include "model/table/room_config.h"
#include "protocol/packets/stop_round.h"
#include "screens/guide/guide_manager.h"
#include "screens/rules/guangdong/gd_card_panel.h"
#include "screens/rules/kong_money.h"
#include "screens/table/hand_ending.h"
#include "screens/table/hand_record.h"
#include "screens/table/room_controller.h"
#include "screens/table/seat/player.h"
#include "screens/table/seat/timer_clock.h"

namespace mj {

HebeiVariant::HebeiVariant() : RoomVariant(GameType::HBMJ) {
    // Its tiles drop in as Guangdong's do.
    makeSeat = seatsWith<GdCardPanel>();
    makeClock = makeTimerClock;
}

void HebeiVariant::beforeAdapterGameView() {
    GameSetting& setting = GameSetting::getInstance();
    setting.soundType.set(setting.hbSoundType.get());
}

// A deal without iCurQuan sets curQuan to 0 and does not keep the previous value.
void HebeiVariant::afterDealCardBd(RoomController& room, const DealCardBd& deal) {
    G_RoomCfg->bankSeat.set(deal.iBankSeatId);
    G_RoomCfg->curQuan.set(deal.iCurQuan.value_or(0));
    room.freshJuType();
}

void HebeiVariant::afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) {
    G_RoomCfg->curQuan.set(snapshot.iConfig.iCurQuan);
    room.freshJuType();
}

// The listener holds room by reference, so room has to outlive it.
void HebeiVariant::listenToCommands(RoomController& room, Owner& commands) {
    listen<GfxyBd>(commands,
                   [&room](const GfxyBd& record) { onGfxyBd(room, record, AbsentKongMaker::NothingHappens); });
    room.handEnding().endHandsOn(commands, Command::GB_StopRoundBd);
}

// A change of exactly 0 counts as won, so the tip comes first; a record without the user's own
// seat counts as not won, so the popup opens first.
void HebeiVariant::beforeResult(RoomController& /*room*/, const HandRecord& record, std::function<void()> open) {
    const SeatResult* mine = record.mine();
    const bool won = mine && mine->result.iTurnMoney >= 0;
    const auto tip = [] { GuideManager::getInstance().onJieSuanGuide(); };
    if (won) tip();
    open();
    if (!won) tip();
}

} // namespace mj
