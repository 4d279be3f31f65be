/*
 * Fits Shanghai into the room through the hooks of RoomVariant. The stakes travel through
 * G_RoomCfg: a deal or a reconnect stores them with showStakes, and afterDice later reads kaiBao
 * back to decide on the banner. Contract notices show a toast and then the guide's tip, and a hand
 * ends on SH_StopRoundBd.
 */
#include "screens/rules/shanghai/shanghai_variant.h"

#include "anim/anim_manager.h"
#include "engine/event_dispatcher.h"
#include "model/settings/game_setting.h"
#include "model/table/room_config.h"
#include "protocol/packets/play.h"
#include "protocol/packets/stop_round.h"
#include "screens/guide/guide_manager.h"
#include "screens/rules/guobiao/gb_card_panel.h"
#include "screens/table/anim/operate_anim.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "screens/table/seat/player.h"
#include "screens/table/seat/timer_clock.h"
#include "ui/overlays/alarm_tip.h"

namespace mj {

ShanghaiVariant::ShanghaiVariant() : RoomVariant(GameType::SHMJ) {
    // Flowers are replaced as in Guobiao.
    makeSeat = seatsWith<GbCardPanel>();
    makeClock = makeTimerClock;
}

void ShanghaiVariant::beforeAdapterGameView() {
    GameSetting& setting = GameSetting::getInstance();
    setting.soundType.set(setting.shSoundType.get());
}

void ShanghaiVariant::showStakes(const ShanghaiStakes& stakes) {
    RoomConfig& room = *G_RoomCfg;
    room.huaFen.set(stakes.iSH_HuaZhi);
    room.huangZhuang.set(stakes.iSH_HuangZhuang);
    room.kaiBao.set(stakes.iSH_KaiBao);
}

// The stakes have to be stored here, before the dice are done, or afterDice would judge by the
// previous hand's kaiBao.
void ShanghaiVariant::afterDealCardBd(RoomController& room, const DealCardBd& deal) {
    G_RoomCfg->bankSeat.set(deal.iBankSeatId);
    // The deal names no wind round: the table keeps the one it knows, which a reconnect brings.
    showStakes(deal.shanghai);
    room.freshJuType();
}

void ShanghaiVariant::afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) {
    G_RoomCfg->curQuan.set(snapshot.iConfig.iCurQuan);
    showStakes(snapshot.iConfig.shanghai);
    room.freshJuType();
}

void ShanghaiVariant::afterDice(RoomController& room) {
    // Only a value of exactly 1 brings the banner and the tip.
    if (G_RoomCfg->kaiBao.get() != 1) return;
    const auto tip = [] { GuideManager::getInstance().onKaiBaoGuide(); };
    const Size screen = room.getSize();
    const OperateParams banner{.opValue = kOpeKaiBao, .pos = {screen.width / 2, screen.height / 2}, .onComplete = tip};
    // The tip normally waits for the banner to complete. If no banner could be played, onComplete
    // has nothing to follow, so the tip is shown directly.
    if (!AnimManager::getInstance().play<OperateAnim>(banner)) tip();
}

void ShanghaiVariant::listenToCommands(RoomController& room, Owner& commands) {
    listen<SH_ChengBaoBd>(commands, [](const SH_ChengBaoBd& notice) {
        AlarmTip::play(notice.iMsg);
        GuideManager::getInstance().onChengBaoGuide();
    });
    room.handEnding().endHandsOn(commands, Command::SH_StopRoundBd);
}

} // namespace mj
