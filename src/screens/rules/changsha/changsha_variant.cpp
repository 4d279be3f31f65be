/*
 * Sets up a Changsha table: its seats and clock, the round details after a deal or a reconnect,
 * and the packets of the sea-bottom round. When a hand ends, the stop packet clears the player's
 * panel and goes on to the room's hand ending. Before the result opens, beforeResult() lets the
 * bird fly if the record has a catch, and the popup's `open` travels with the animation as its
 * completion callback.
 */
#include "screens/rules/changsha/changsha_variant.h"

#include "anim/anim_manager.h"
#include "engine/drawing/stage.h"
#include "engine/event_dispatcher.h"
#include "model/settings/game_setting.h"
#include "model/table/room_config.h"
#include "protocol/packets/play.h"
#include "protocol/packets/stop_round.h"
#include "screens/rules/changsha/bird_anim.h"
#include "screens/rules/changsha/cs_player.h"
#include "screens/rules/kong_money.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "screens/table/seat/timer_clock.h"
#include "screens/table/table_coord.h"

namespace mj {
namespace {

constexpr int kBirdLevel = 99;

CsPlayer* changshaSeat(RoomController& room, std::optional<LocalSeat> seat) {
    // Null both for a user without a seat and for a seat that is not a CsPlayer, so callers test
    // one pointer.
    return seat ? dynamic_cast<CsPlayer*>(room.getPlayer(*seat)) : nullptr;
}

} // namespace

ChangshaVariant::ChangshaVariant() : RoomVariant(GameType::CSMJ) {
    // Seats made here are CsPlayers, which the cast in changshaSeat() relies on to reach the
    // sea-bottom panel.
    makeSeat = [](RoomController& room, LocalSeat seat, UserData& user, GameData& game) -> RoomSeat& {
        return room.add<CsPlayer>(room, seat, user, game);
    };
    makeClock = makeTimerClock;
}

ChangshaVariant::~ChangshaVariant() {
    // The bird lies over the whole screen, outside the room, and must not call into a room that has gone.
    if (m_bird) m_bird->release();
}

void ChangshaVariant::beforeAdapterGameView() {
    GameSetting& setting = GameSetting::getInstance();
    // Changsha speaks with the Hebei setting's voice.
    setting.soundType.set(setting.hbSoundType.get());
}

void ChangshaVariant::afterDealCardBd(RoomController& room, const DealCardBd& deal) {
    G_RoomCfg->bankSeat.set(deal.iBankSeatId);
    // A deal that carries no iCurQuan leaves the stored one standing. Both values are stored
    // before the room refreshes.
    if (deal.iCurQuan) G_RoomCfg->curQuan.set(*deal.iCurQuan);
    room.freshJuType();
}

void ChangshaVariant::afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) {
    G_RoomCfg->curQuan.set(snapshot.iConfig.iCurQuan);
    room.freshJuType();
}

void ChangshaVariant::beforeResult(RoomController& room, const HandRecord& record, std::function<void()> open) {
    // Without a catch the result opens at once; otherwise `open` is handed on and must not be
    // called here as well, or the popup would open twice.
    if (!record.iResult.bird) return open();
    playZhaNiaoAnim(room, *record.iResult.bird, std::move(open));
}

void ChangshaVariant::playZhaNiaoAnim(RoomController& room, const BirdCatch& bird, std::function<void()> open) {
    // A catch without a user flies to the player; one whose user has no seat here shows no bird.
    const std::optional<LocalSeat> seat =
        bird.iZhaNiaoUid.value == 0 ? std::optional{SEAT_1} : room._converUserToSeat(bird.iZhaNiaoUid);
    if (!seat) return open();
    AnimManager& anims = AnimManager::getInstance();
    // An earlier bird goes before the new one is made, first through the manager's tag and then
    // through the handle, if that still holds one. Ending it from outside drops its callback, so
    // its `open` does not run.
    anims.removeRootAnimByTag(AnimationTag::ZhaNiaoAnim, true);
    if (m_bird) m_bird->release();

    // The seat decides only the end point and the mirroring; the catch fills in the rest, while
    // the start, duration and delay keep their defaults of {0, 0}, 400ms and none.
    ZhaNiaoParams params = birdFlightTo(*seat);
    params.zhaNiaoStatus = bird.iZhaNiaoStatus;
    params.zhaNiaoCard = bird.iNiaoCard;
    params.completeCallBack = std::move(open);
    const TableScreen screen = TableScreen::current();
    auto& anim = Stage::getInstance().root().add<AnimZhaNiao>();
    anim.setLevel(kBirdLevel);
    anim.setPos(screen.cx(), screen.cy());
    anim.play(params);
    anims.addRootAnim(anim, AnimationTag::ZhaNiaoAnim);
    m_bird = anim;
}

void ChangshaVariant::listenToCommands(RoomController& room, Owner& commands) {
    listen<GfxyBd>(commands, [&room](const GfxyBd& money) { onGfxyBd(room, money, AbsentKongMaker::NothingHappens); });
    listen<HaiDiManYouBd>(commands, [&room](const HaiDiManYouBd& step) {
        // The clock runs at the seat of the user named in the step, but the panel is shown at the
        // player's own seat whoever that user is. A user without a seat here gets no clock, and
        // the panel still follows the step.
        if (const auto seat = room._converUserToSeat(step.iUserId))
            room.playClock(ClockKind::Operate, *seat, G_RoomCfg->opTime.get());
        if (CsPlayer* me = changshaSeat(room, SEAT_1)) me->showHaiDiManYouPanel(step);
    });
    listen<Packet>(commands, [&room](const Packet& packet) {
        // This listener gets packets of other commands too, so it filters by command first and
        // then checks that the body really is a StopRoundBd.
        if (packet.command() != Command::GB_StopRoundBd) return;
        const auto* end = packet.as<StopRoundBd>();
        if (!end) return;
        // The sea-bottom panel goes before anything else of the end.
        if (CsPlayer* me = changshaSeat(room, SEAT_1)) me->removeManyouAnim();
        room.handEnding().onStopRoundBd(*end);
    });
}

} // namespace mj
