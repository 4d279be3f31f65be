/*
 * Routes the Sichuan packets of a table to its seats and to the object that handles the hand's
 * end. listenToCommands creates that object and registers the handlers, which look seats up by
 * user id and skip users who have none. After a reconnect the same seat methods are fed from the
 * snapshot instead, first the lack suits and then the wins. Wins settled during the hand also
 * drive the room's count of running money animations.
 */
#include "screens/rules/sichuan/sichuan_variant.h"

#include "engine/event_dispatcher.h"
#include "model/settings/game_setting.h"
#include "model/table/room_config.h"
#include "screens/rules/sichuan/big_fan_anim.h"
#include "screens/rules/sichuan/sc_player.h"
#include "screens/table/room_controller.h"
#include "screens/table/seat/timer_clock.h"

namespace mj {
namespace {

/// The texts of the big hands, in the order they are looked for, and the animation each plays: 0 the phoenix, 1 the
/// dragon.
constexpr std::array<std::pair<std::string_view, int>, 8> kBigFans{
    {{"将对", 0}, {"清对", 0}, {"清幺九", 0}, {"清七对", 0}, {"清龙七对", 1}, {"龙七对", 0}, {"地胡", 1}, {"天胡", 1}}};

} // namespace

// The base class makes seats and clocks through these two hooks, so they are set before the table
// is built.
SichuanVariant::SichuanVariant(GameType type) : RoomVariant(type) {
    makeSeat = addScPlayer;
    makeClock = makeTimerClock;
}

// Null when the user has no seat here or the seat is no ScPlayer, so callers check the result.
ScPlayer* SichuanVariant::seatOf(RoomController& room, UserId user) {
    return dynamic_cast<ScPlayer*>(room.getPlayerById(user));
}

void SichuanVariant::beforeAdapterGameView() {
    GameSetting& setting = GameSetting::getInstance();
    // Sichuan's own sound choice overwrites the common one, which is not put back here.
    setting.soundType.set(setting.scSoundType.get());
}

// The room config must exist by now: it is used without a check, here and in the reconnect and win
// handlers.
void SichuanVariant::afterDealCardBd(RoomController& room, const DealCardBd& deal) {
    G_RoomCfg->bankSeat.set(deal.iBankSeatId);
    // A Sichuan deal names no wind round: it is East's.
    G_RoomCfg->curQuan.set(deal.iCurQuan.value_or(0));
    room.freshJuType();
}

void SichuanVariant::afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) {
    G_RoomCfg->curQuan.set(snapshot.iConfig.iCurQuan);
    room.freshJuType();
    restoreLackSuits(room, snapshot);
    // Blood-flow restores a list of wins for a seat, blood-battle a single one, and the two are
    // read from different fields of the snapshot.
    if (G_RoomCfg->getIsXueliu())
        freshXueliuHuPaiInfo(room, snapshot);
    else
        freshXuezhanHuPaiInfo(room, snapshot);
}

void SichuanVariant::restoreLackSuits(RoomController& room, const ReconnSuccess& snapshot) {
    if (!snapshot.sichuan.iIsDingQue) return;
    // The suits count as chosen only when the player and all the others have one. With three suits
    // set and one still NONE, the choice opens again for all four seats.
    const bool chosen = snapshot.sichuan.iDingQueType != DingQueType::NONE &&
                        std::ranges::none_of(snapshot.iOtherPlayers, [](const OtherPlayer& other) {
                            return other.sichuan.iDingQueType == DingQueType::NONE;
                        });
    if (!chosen) {
        // The choice is still open: everyone chooses again, and nothing is suggested.
        for (const LocalSeat seat : kLocalSeats) {
            if (auto* player = dynamic_cast<ScPlayer*>(room.getPlayer(seat))) player->onDingQueStartBd(std::nullopt);
        }
        return;
    }
    // The player's own suit stands in the snapshot itself, and the list holds only the others, so
    // SEAT_1 is set apart from the loop.
    room.seatModel(SEAT_1).game->setQueType(snapshot.sichuan.iDingQueType);
    for (const OtherPlayer& other : snapshot.iOtherPlayers) {
        if (const auto seat = room._converUserToSeat(other.iUserId))
            room.seatModel(*seat).game->setQueType(other.sichuan.iDingQueType);
    }
    // The hand is laid out anew only after the suits are in the seat models.
    if (RoomSeat* me = room.mySelf()) {
        if (auto* player = dynamic_cast<ScPlayer*>(me)) player->cardPanel().freshHandCardsPos(true);
    }
}

void SichuanVariant::freshXueliuHuPaiInfo(RoomController& room, const ReconnSuccess& snapshot) {
    const auto restore = [](ScPlayer* player, const SichuanSeat& seat) {
        if (!player || !seat.iIsHu || seat.iHuInfos.empty()) return;
        // Each win is counted, but the won state is entered once, with the first win's tile. A
        // seat with three wins gets three counts and one change of state. The check for an empty
        // list above is what makes front() valid.
        for (const XueLiuWin& win : seat.iHuInfos) player->updateHupaiTimes(win.iHuType);
        // The snapshot's rows already show every win.
        player->_changeToHuPaiState(ScHuType::OnDiscard, seat.iHuInfos.front().iHuCard, true);
    };
    restore(dynamic_cast<ScPlayer*>(room.mySelf()), snapshot.sichuan);
    for (const OtherPlayer& other : snapshot.iOtherPlayers) restore(seatOf(room, other.iUserId), other.sichuan);
}

void SichuanVariant::freshXuezhanHuPaiInfo(RoomController& room, const ReconnSuccess& snapshot) {
    // There is no list here: the seat carries its one win directly, so it is counted once and
    // needs only the iIsHu flag.
    const auto restore = [](ScPlayer* player, const SichuanSeat& seat) {
        if (!player || !seat.iIsHu) return;
        player->updateHupaiTimes(seat.iHuType);
        player->_changeToHuPaiState(ScHuType::OnDiscard, seat.iHuCard, true);
    };
    restore(dynamic_cast<ScPlayer*>(room.mySelf()), snapshot.sichuan);
    for (const OtherPlayer& other : snapshot.iOtherPlayers) restore(seatOf(room, other.iUserId), other.sichuan);
}

void SichuanVariant::onDingQueStartBd(RoomController& room, const DingQueStartBd& start) {
    // All four seats get the same packet, and with it the same suggestion. After a reconnect they
    // get none.
    for (const LocalSeat seat : kLocalSeats) {
        if (auto* player = dynamic_cast<ScPlayer*>(room.getPlayer(seat)))
            player->onDingQueStartBd(start.iDingQueSuggest);
    }
}

void SichuanVariant::onDingQueResultRsp(RoomController& room, const DingQueResultBd& result) {
    for (const QueInfo& info : result.iQueInfos) {
        if (ScPlayer* player = seatOf(room, info.iUserId)) player->onDingQueResultRsp(info.iQueType);
    }
}

void SichuanVariant::onGfxyBd(RoomController& room, const GfxyBd& kong) {
    if (ScPlayer* maker = seatOf(room, kong.iUserId)) {
        // The maker's gain and the payers' fees go through the same seat method. No sign is
        // changed here, so the amounts must arrive signed as they are to be applied. Only the
        // maker plays the kong's animation.
        maker->onGfxyBd(kong.iTurnMoney);
        maker->playGfxyAnim(kong.iGangType);
    }
    for (const GfxyFee& fee : kong.iGfxyFees) {
        if (ScPlayer* payer = seatOf(room, fee.iUserId)) payer->onGfxyBd(fee.iTurnMoney);
    }
}

void SichuanVariant::onGameHuPaiBd(RoomController& room, const StopRoundScGameBd& settled) {
    RoomConfig& config = *G_RoomCfg;
    // One packet may settle several wins, and each is handled in full before the next. The losers
    // are charged even when the winner has no seat here.
    for (const ScHuInfo& win : settled.iHuInfos) {
        const bool selfDrawn = RoomConfig::isScZimo(win.iHuType);
        ScPlayer* winner = seatOf(room, win.iUserId);
        // This callback takes back the count added at the end of the loop body. Both happen only
        // for a winner who was found, so the count returns to where it was once the amounts have
        // risen.
        if (winner) winner->onGameHuPaiBd(win, [] { G_RoomCfg->reduceMoneyAnimNum(); });
        const bool mine = winner && winner->seat() == SEAT_1;
        if (mine) onPlayBigFanAnimal(room, win.iFanStr);
        for (const ScLoss& loss : win.iLoseInfos) {
            ScPlayer* loser = seatOf(room, loss.iUserId);
            if (!loser) continue;
            // The winning tile is passed to a loser only for a win that was not self-drawn;
            // otherwise he gets none.
            loser->onGameHuPaiLose(loss, win.iHjzyMoney, selfDrawn ? std::nullopt : std::optional(win.iHuCard));
        }
        // Only the player's own win in blood-battle is kept for later.
        if (mine && config.getIsXuezhan() && m_end) m_end->saveProvisional(win);
        if (winner) config.addMoneyAnimNum();
    }
}

std::optional<int> SichuanVariant::bigFanKind(const std::string& fanText) {
    // The first text found wins, so the order of the table matters. "清龙七对" contains "龙七对": because
    // the longer one stands first, it gives 1 and not 0.
    for (const auto& [text, kind] : kBigFans) {
        if (fanText.find(text) != std::string::npos) return kind;
    }
    return std::nullopt;
}

void SichuanVariant::onPlayBigFanAnimal(RoomController& room, const std::string& fanText) {
    const auto kind = bigFanKind(fanText);
    // Most texts name no big hand, and then nothing is added to the room.
    if (!kind) return;
    auto& anim = room.add<AnimationBigFan>(*kind);
    anim.play();
}

void SichuanVariant::afterSeatResult(RoomController& /*room*/, SeatResult& seat) {
    // m_end exists only once listenToCommands has run, hence the check here and in beforeResult.
    if (m_end) m_end->onReadGameRecord(seat);
}

void SichuanVariant::beforeResult(RoomController& /*room*/, const HandRecord& /*record*/, std::function<void()> open) {
    // Either way `open` is taken care of: it is called at once without m_end, and otherwise handed
    // over for playChecks to run.
    if (!m_end) return open();
    m_end->playChecks(std::move(open));
}

void SichuanVariant::listenToCommands(RoomController& room, Owner& commands) {
    // Must come before the listeners, as the last of them uses m_end without a check. The handlers
    // keep `this` and the room by reference, so both have to outlive the registrations held by
    // `commands`.
    m_end = std::make_unique<ScHandEnd>(room);
    listen<DingQueStartBd>(commands, [this, &room](const DingQueStartBd& start) { onDingQueStartBd(room, start); });
    listen<DingQueResultBd>(commands,
                            [this, &room](const DingQueResultBd& result) { onDingQueResultRsp(room, result); });
    listen<GfxyBd>(commands, [this, &room](const GfxyBd& kong) { onGfxyBd(room, kong); });
    listen<StopRoundScGameBd>(commands,
                              [this, &room](const StopRoundScGameBd& settled) { onGameHuPaiBd(room, settled); });
    listen<StopRoundScEndBd>(commands, [this](const StopRoundScEndBd& end) { m_end->onStopRoundBd(end); });
}

} // namespace mj
