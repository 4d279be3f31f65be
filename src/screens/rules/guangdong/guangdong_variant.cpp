/*
 * Fits the common room to Guangdong's rules: the constructor chooses the seat panel and clock, and
 * the overrides supply the banker, the round shown, the voices and the winning tile. At the end of
 * a hand, beforeResult asks horsesOf whether there are horses to show and, if so, holds the result
 * back until the panel has finished. Round and banker are kept in the shared G_RoomCfg.
 */
#include "screens/rules/guangdong/guangdong_variant.h"

#include "anim/anim_manager.h"
#include "engine/event_dispatcher.h"
#include "engine/screen_metrics.h"
#include "model/settings/game_setting.h"
#include "model/table/room_config.h"
#include "protocol/packets/stop_round.h"
#include "screens/guide/guide_manager.h"
#include "screens/rules/guangdong/buy_horse_anim.h"
#include "screens/rules/guangdong/gd_card_panel.h"
#include "screens/rules/kong_money.h"
#include "screens/table/hand_ending.h"
#include "screens/table/hand_record.h"
#include "screens/table/room_controller.h"
#include "screens/table/seat/player.h"
#include "screens/table/seat/timer_clock.h"

#include <fmt/format.h>

namespace mj {

GuangdongVariant::GuangdongVariant() : RoomVariant(GameType::GDMJ) {
    makeSeat = seatsWith<GdCardPanel>();
    makeClock = makeTimerClock;
}

// Copies the Guangdong voice choice into the general setting, overwriting whatever was there.
void GuangdongVariant::beforeAdapterGameView() {
    GameSetting& setting = GameSetting::getInstance();
    setting.soundType.set(setting.gdSoundType.get());
}

// The deal names the banker by user id, so the local seats are searched for that user and his
// server seat is returned; empty seats are skipped.
ServerSeat GuangdongVariant::bankSeatOf(RoomController& room, const DealCardBd& deal) const {
    for (const LocalSeat seat : kLocalSeats) {
        const auto& user = room.seatModel(seat).user;
        if (user && user->id.get() == deal.iGD_BankUserId) return user->seatId.get();
    }
    // Nobody here is the banker the deal names: the banker stays the one the hand's start announced.
    return G_RoomCfg->bankSeat.get();
}

void GuangdongVariant::afterDealCardBd(RoomController& room, const DealCardBd& deal) {
    // A deal without a round sets it to 0 instead of keeping the previous hand's. The value is
    // stored before freshJuType, so that the refresh can show the new one.
    G_RoomCfg->curQuan.set(deal.iCurQuan.value_or(0));
    room.freshJuType();
}

void GuangdongVariant::afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) {
    G_RoomCfg->curQuan.set(snapshot.iConfig.iCurQuan);
    room.freshJuType();
}

// The listener holds the room by reference, so the room has to outlive the listeners owned by
// commands.
void GuangdongVariant::listenToCommands(RoomController& room, Owner& commands) {
    listen<GfxyBd>(commands,
                   [&room](const GfxyBd& record) { onGfxyBd(room, record, AbsentKongMaker::PayersStillPay); });
    room.handEnding().endHandsOn(commands, Command::GD_StopRoundBd);
}

// Returns nothing for a draw, the other play, an unset horse flag, a winner who is not among the
// players, or a missing or empty horse list. A returned value therefore has at least one horse,
// which the panel requires.
std::optional<BuyHorseParams> horsesOf(const HandRecord& record) {
    const HandResult& result = record.iResult;
    if (record.isDrawn() || result.iPlayType != GdmjPlayType::TDH || !result.iGD_Horse_Flag) return std::nullopt;
    const auto winner = record.players.find(result.iGD_HuUserId);
    if (winner == record.players.end()) return std::nullopt;
    const auto& horses = winner->second.result.iHorseResult;
    if (!horses || horses->empty()) return std::nullopt;

    BuyHorseParams params{.pos = {display::cx(), display::cy()}, .horseResult = *horses};
    const SeatResult& seat = winner->second;
    if (seat.iLocalSeatId == SEAT_1)
        params.tip = "摸马中，祝您好运！";
    else
        params.tip = fmt::format("赢家“{}”正在摸马", seat.iUserData ? seat.iUserData->nick.get() : std::string{});
    return params;
}

// Without horses, open runs at once, before this returns. Otherwise it is moved into the panel's
// callback, and the result waits for the reveal and the hold.
void GuangdongVariant::beforeResult(RoomController& room, const HandRecord& record, std::function<void()> open) {
    auto params = horsesOf(record);
    if (!params) return open();
    // Set before play, which receives the parameters as they are at that moment; open itself must
    // not be used after the move.
    params->callback = std::move(open);
    auto& anim = room.add<BuyHorseAnim>();
    anim.setLevel(kHorseLevel);
    anim.play(*params);
    GuideManager::getInstance().onBuyHorseGuide();
}

// Gives no tile for a chicken hu when the user is not among the winners; other plays have one tile
// for the hand and ignore the user id.
std::optional<Tile> GuangdongVariant::winningTileOf(const HandResult& result, UserId winner) const {
    if (result.iPlayType != GdmjPlayType::JPH) return result.iHuCard;
    const auto found = result.iGD_JPH_HuInfos.find(winner);
    return found == result.iGD_JPH_HuInfos.end() ? std::nullopt : std::optional(found->second.iCard);
}

// Registers the panel with sample parameters: three horses, the first and third of them hits, and
// no callback.
void registerGuangdongAnims(AnimManager& anims) {
    anims.registerAnim<BuyHorseAnim>(
        {.level = 30}, BuyHorseParams{.pos = {display::cx(), display::cy()},
                                      .horseResult = {{Tile{0x11}, true}, {Tile{0x25}, false}, {Tile{0x29}, true}},
                                      .tip = "摸马中，祝您好运！"});
}

} // namespace mj
