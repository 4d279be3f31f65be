/*
 * Turns the server's packets for a hand into changes of the shared room state in G_RoomCfg, the
 * seats, the clock and the big discard. The packets arrive through the listeners set up by
 * initCommandFuncMap, so that has to run first. A deal goes from onDealCardBd through the banner,
 * the dice and a short pause to a timer that hands tiles to one seat per tick, and it ends in
 * onDealCardOver. A draw, the game start or the swap can end it early, and m_undealt then settles
 * the wall. Draws, discards and operations update the seats first and choose the clock afterwards.
 */
#include "screens/table/dealer.h"

#include "anim/anim_fade.h"
#include "anim/anim_manager.h"
#include "model/game_types.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_names.h"
#include "model/table/room_config.h"
#include "screens/table/anim/shaizi_anim.h"
#include "screens/table/anim/win_game_anim.h"
#include "screens/table/friend_table.h"
#include "screens/table/operate_functions.h"
#include "screens/table/room_controller.h"
#include "screens/table/table_chrome.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

// Three turns of four tiles and a last turn of one make 3 * 4 + 1 = 13, so this number,
// kDealtTiles and tilesOfTurn have to change together.
constexpr int kDealTurns = 4;
constexpr int kDealtTiles = 13;
const Tiles kHiddenHand(kDealtTiles, kHiddenTile);

/// The first and last tile, from 1, of a turn of the deal.
std::pair<int, int> tilesOfTurn(int turn) {
    // Turns 0 to 3 give 1-4, 5-8, 9-12 and 13-13. Both ends are included, which is why dealTick
    // counts last - first + 1 tiles.
    return turn < kDealTurns - 1 ? std::pair{turn * 4 + 1, turn * 4 + 4} : std::pair{kDealtTiles, kDealtTiles};
}

std::chrono::seconds swapDelay(GameType type) {
    return std::chrono::seconds{ruleSetRow(type).dealSeconds};
}

} // namespace

Dealer::Dealer(RoomController& room) : m_room(room), m_own(room) {}

Dealer::~Dealer() {
    cancel();
}

// The callbacks hold a bare `this`, so they are registered under the owner tied to m_commands and
// not directly on the room's map.
void Dealer::initCommandFuncMap(Owner& commandMap) {
    Owner& commands = m_commands.within(commandMap);
    listen<GameReadyStartBd>(commands, [this](const GameReadyStartBd& start) { onGameReadyStartBd(start); });
    listen<DealCardBd>(commands, [this](const DealCardBd& deal) { onDealCardBd(deal); });
    listen<GameStartBd>(commands, [this](const GameStartBd& start) { onGameStartBd(start); });
    listen<OwnGrabCardBd>(commands, [this](const OwnGrabCardBd& draw) { onOwnGrabCardBd(draw); });
    listen<OtherGrabCardBd>(commands, [this](const OtherGrabCardBd& draw) { onOtherGrabCardBd(draw); });
    listen<OutCardBd>(commands, [this](const OutCardBd& discard) { onOutCardBd(discard); });
    listen<OperateBd>(commands, [this](const OperateBd& operation) { onOperateCardBd(operation); });
    listen<OperateCancelBd>(commands, [this](const OperateCancelBd& cancel) { onOperateCancelBd(cancel); });
    listen<QiangGangHuBd>(commands, [this](const QiangGangHuBd& offer) { onQiangGangHuBd(offer); });
    listen<SwapCardStartBd>(commands, [this](const SwapCardStartBd& start) { onSwapCardStartBd(start); });
    listen<SwapCardRsp>(commands, [this](const SwapCardRsp& reply) { onSwapCardRsp(reply); });
}

// In a friend room with its info present, only round 1 clears the bill and makes the banker east;
// later rounds keep that east while the bank moves on. Otherwise the banker of each hand is also
// east.
void Dealer::onGameReadyStartBd(const GameReadyStartBd& start) {
    RoomConfig& room = *G_RoomCfg;
    room.bankSeat.set(start.iBankSeatId);
    room.isPlaying.set(true);
    room.lastOutSeatId.set(std::nullopt);
    if (auto info = room.friendRoomInfo.get(); room.isFriendRoom.get() && info) {
        info->iRoundCount = start.iFriendRoundCount;
        // A hand in play: the count is the server's again.
        info->iRealRoundCount.reset();
        room.friendRoomInfo.set(info);
        if (start.iFriendRoundCount == 1) {
            m_room.friendTable().clearBillData();
            room.eastSeat.set(start.iBankSeatId);
        }
    } else {
        room.eastSeat.set(start.iBankSeatId);
    }
    room.readyCount.set(PLAYER_COUNT);
    if (RoomClock* clock = m_room.clock()) clock->setSeatInfo(room.getLocalBankSeat());
}

// Starts by cancelling, so a deal or swap delay left from before cannot tick into the new hand.
// The rule set's beforeDealCardBd runs ahead of the wall reset and of the choice of banker.
void Dealer::onDealCardBd(const DealCardBd& deal) {
    cancel();
    if (RoomVariant* variant = m_room.variant()) variant->beforeDealCardBd(m_room, deal);
    m_room.resetRemainCards();
    RoomConfig& room = *G_RoomCfg;
    // The banker is known before any seat is marked: not every rule set names it by its seat.
    RoomVariant* variant = m_room.variant();
    room.bankSeat.set(variant ? variant->bankSeatOf(m_room, deal) : deal.iBankSeatId);
    room.isPlaying.set(true);
    const LocalSeat bank = room.getLocalBankSeat();
    for (LocalSeat seat : kLocalSeats) {
        RoomSeat* player = m_room.getPlayer(seat);
        // A place without a seat object still has its model marked as playing, and the deal goes
        // on around it.
        if (!player) {
            m_room.seatModel(seat).game->isPlaying.set(true);
            continue;
        }
        player->onGameReadyStart(seat == bank);
        if (seat == SEAT_1)
            player->setHandAndHuaCards(deal.iHandCards, deal.iBuhuaCards);
        else
            player->setHandAndHuaCards(kHiddenHand, {});
    }
    // The whole deal is counted as owed up front, 52 tiles for four seats, and each tick pays off
    // its share. The packet is copied because the banner and the dice finish after this handler
    // has returned.
    m_undealt = kDealtTiles * PLAYER_COUNT;
    m_dealTurn = 0;
    m_dealSeat = bank;
    m_firstTick = true;
    m_deal = deal;
    // Has to be set before playIntro: if neither animation can play, the callbacks run at once,
    // and they do nothing while the flag is false.
    m_introPending = true;
    playIntro();
    // Runs when the intro has been started, not when the tiles are out; afterDice has its own hook
    // for the rule set.
    if (variant) variant->afterDealCardBd(m_room, deal);
}

// Chains banner, dice and afterDice through completion callbacks. An animation that cannot play
// has its follow-up called directly, so the deal does not hang on a missing one.
void Dealer::playIntro() {
    AnimManager& anims = AnimManager::getInstance();
    auto dice = whileAlive(m_own, [this, &anims] {
        // The intro may have been ended by cancel or onDealCardOver while the banner ran; the dice
        // must not start then.
        if (!m_introPending) return;
        const RoomConfig& room = *G_RoomCfg;
        const ShaiziParams params{.eastSeatId = room.eastSeat.get(),
                                  .bankSeatId = room.bankSeat.get(),
                                  .iSH_ShaiziNum1 = m_deal.iSH_ShaiziNum1,
                                  .iSH_ShaiziNum2 = m_deal.iSH_ShaiziNum2,
                                  .onComplete = whileAlive(m_own, [this] { afterDice(); })};
        if (!anims.play<AniShaiziAnim>(params)) afterDice();
    });
    const FadeParams banner{.file = "room_pin/game_start.png",
                            .pos = Vec2{m_room.getSize().width / 2, m_room.getSize().height / 2},
                            .showBg = true,
                            .fadeTime = 300ms,
                            .scaleTime = 200ms,
                            .delayTime = 500ms,
                            .fadeSize = 3,
                            .bgSize = 1.5F,
                            .onComplete = dice};
    if (!anims.play<AnimFade>(banner)) dice();
}

// Reached from the dice or from onDealCardOver, whichever comes first. Clearing the flag makes a
// second call do nothing, so the seats get their tiles and the schedule starts once per deal.
void Dealer::afterDice() {
    if (!m_introPending) return;
    m_introPending = false;
    const LocalSeat bank = G_RoomCfg->getLocalBankSeat();
    m_room.chrome().playZhuangAnimFor(bank, false);
    for (LocalSeat seat : kLocalSeats) {
        if (RoomSeat* player = m_room.getPlayer(seat))
            player->onDealCardBd(seat == SEAT_1 ? m_deal.iHandCards : kHiddenHand,
                                 seat == SEAT_1 ? m_deal.iBuhuaCards : Tiles{});
    }
    m_dealStart = runAfter(m_own, kDealStart, [this] { startDealing(); });
    if (RoomVariant* variant = m_room.variant()) variant->afterDice(m_room);
}

void Dealer::startDealing() {
    m_dealStart.destroy();
    // The first step is taken at once and the timer supplies the rest. With four seats that is 16
    // steps, the last 15 * 120 = 1800 ms after the first.
    m_dealTimer = runEvery(m_own, kDealTick, [this] { dealTick(); });
    dealTick();
}

// Deals one turn's tiles to one seat and moves on to the next. The wall shrinks even if the place
// has no seat object, so the count stays right for all places.
void Dealer::dealTick() {
    if (m_firstTick) {
        m_firstTick = false;
        m_room.playClock(ClockKind::DealCard, std::nullopt, kDealClock);
    }
    const auto [first, last] = tilesOfTurn(m_dealTurn);
    const int count = last - first + 1;
    G_RoomCfg->reduceRemainNum(count);
    m_undealt -= count;
    if (RoomSeat* player = m_room.getPlayer(m_dealSeat)) player->onDealCardStep(first, last);
    const LocalSeat next = m_dealSeat.next();
    // Tested against the next seat, so the sound starts with the tiles dealt just before the
    // player's own, one tick ahead of them.
    if (next == SEAT_1 && kEffectPlayer) kEffectPlayer->play(Effects::AudioDealCard);
    m_dealSeat = next;
    // The turn goes up only when the round is back at the banker, as the right side of && is
    // skipped for the other seats. After the fourth round m_dealTurn is 4, which onDealCardOver
    // needs to accept the end as normal.
    if (next == G_RoomCfg->getLocalBankSeat() && ++m_dealTurn == kDealTurns) onDealCardOver(true);
}

// Does nothing when no deal is on, so each draw can call it without asking. If a four-seat deal is
// cut after five steps, 5 * 4 = 20 tiles are out and the remaining 32 leave the wall here in one
// go.
void Dealer::onDealCardOver(bool normal) {
    if (!dealing()) return;
    // A draw that comes before the last turn was dealt, as packets held up by a slow link do, cuts the deal short
    // all the same: the other seats have not had their tiles shown yet.
    normal = normal && m_dealTurn >= kDealTurns;
    if (m_introPending) {
        // The tiles arrive without the banner and the dice.
        AnimManager::getInstance().removeAnimByTagTb({AnimationTag::AnimFade, AnimationTag::ShaiZi});
        afterDice();
    }
    // Must follow the block above, since afterDice has just scheduled a new start; left alive, it
    // would deal the hand a second time.
    m_dealStart.destroy();
    m_dealTimer.destroy();
    // What was not dealt yet is off the wall all the same.
    if (m_undealt > 0) G_RoomCfg->reduceRemainNum(m_undealt);
    m_undealt = 0;
    for (LocalSeat seat : kLocalSeats)
        if (RoomSeat* player = m_room.getPlayer(seat)) player->onDealCardOver(normal);
}

// Unlike onDealCardOver, this leaves the wall and the seats as they are. A caller that wants the
// remaining tiles counted has to use the other one.
void Dealer::cancel() {
    m_dealStart.destroy();
    m_dealTimer.destroy();
    m_swapDelay.destroy();
    m_undealt = 0;
    m_introPending = false;
}

void Dealer::onGameStartBd(const GameStartBd& start) {
    RoomConfig& room = *G_RoomCfg;
    for (WindowTag tag : {WindowTag::GameOverWinPopu, WindowTag::GameOverLosePopu, WindowTag::FriendRoomBillPopu})
        WindowManager::getInstance().closeWindowByTag(tag);
    // The flowers are the seats' before the deal ends, so that a deal cut short still shows them.
    int flowers = 0;
    // A user without a seat is skipped and not counted. Where the place is known but has no seat
    // object, the flowers are taken off the wall here.
    for (const HuaInfo& info : start.iHuaInfos) {
        const auto seat = m_room._converUserToSeat(info.iUserId);
        if (!seat) continue;
        if (RoomSeat* player = m_room.getPlayer(*seat))
            player->onGameStartBd(info);
        else
            room.reduceRemainNum(static_cast<int>(info.iHuaCards.size()));
        flowers += static_cast<int>(info.iHuaCards.size());
    }
    room.dealHuaNum.set(flowers);
    // Asks scheduled() and not dealing(): a game start that arrives during the banner or the dice
    // lets them play on, and the deal follows as usual.
    if (scheduled()) onDealCardOver(false);
    m_room.friendTable().updateAwardMasterData();
    if (RoomVariant* variant = m_room.variant()) variant->afterGameStartBd(m_room, start);
}

// Any deal still on is finished first, so the drawn tile joins a complete hand. The old operate
// panel is hidden before the new options are handled, as the clock below depends on whether a
// panel is showing.
void Dealer::onOwnGrabCardBd(const OwnGrabCardBd& draw) {
    onDealCardOver(true);
    RoomSeat* me = m_room.mySelf();
    const RoomConfig& room = *G_RoomCfg;
    if (me) {
        me->hideOperatePanel();
        // A draw without a tile, when the wall gave only flowers, adds none.
        me->onAddCard(draw.iCard.value_or(kMissingTile), draw.iHuaCards);
        me->dealOpAfterAddCard(draw.iCard.value_or(kMissingTile), OpInfo{.iOpValue = draw.iOpValue,
                                                                         .iAnCards = draw.iAnCards,
                                                                         .iBuCards = draw.iBuCards,
                                                                         .iCanTing = draw.iCanTing,
                                                                         .iTingInfos = draw.iTingInfos,
                                                                         .iFanLeast = draw.iFanLeast,
                                                                         .iIsHaiDi = draw.iIsHaiDi});
    } else {
        G_RoomCfg->reduceRemainNum(static_cast<int>(draw.iHuaCards.size()) + 1);
    }
    // The last discard can no longer be claimed, so onOperateCardBd must not fall back on its
    // player. lastOutSeatId is left alone and lasts until the next discard or hand.
    G_RoomCfg->lastOutPlayer.set(std::nullopt);
    m_room.hideBigOutCard(true);
    if (me && me->isOperatePanelShown())
        m_room.playClock(ClockKind::Operate, SEAT_1, room.opTime.get());
    else
        m_room.playClock(ClockKind::OutCard, SEAT_1, room.outTime.get());
}

void Dealer::onOtherGrabCardBd(const OtherGrabCardBd& draw) {
    const auto seat = m_room._converUserToSeat(draw.iUserId);
    if (!seat) return;
    onDealCardOver(true);
    G_RoomCfg->lastOutPlayer.set(std::nullopt);
    // Another seat's tile is added face down. Without a seat object the wall is reduced here: two
    // flowers and the tile make 3.
    if (RoomSeat* player = m_room.getPlayer(*seat))
        player->onAddCard(kHiddenTile, draw.iHuaCards);
    else
        G_RoomCfg->reduceRemainNum(static_cast<int>(draw.iHuaCards.size()) + 1);
    if (RoomSeat* me = m_room.mySelf()) me->hideOperatePanel();
    m_room.hideBigOutCard(true);
    m_room.playClock(ClockKind::Operate, *seat, G_RoomCfg->opTime.get());
}

// The player's panel goes even if the discarder is unknown; the rest needs a seat. Options on the
// discard are offered only when it came from another seat.
void Dealer::onOutCardBd(const OutCardBd& discard) {
    RoomSeat* me = m_room.mySelf();
    if (me) me->hideOperatePanel();
    const auto seat = m_room._converUserToSeat(discard.iUserId);
    if (!seat) return;
    RoomConfig& room = *G_RoomCfg;
    room.lastOutPlayer.set(*seat);
    if (me && *seat != SEAT_1) me->reduceCardForTingInfo(discard.iCard);
    if (RoomSeat* player = m_room.getPlayer(*seat)) player->onOutCard(discard.iCard, discard.iIsTing, discard.iIsAi);
    m_room.showBigOutCard(discard.iCard, *seat);
    if (me && *seat != SEAT_1)
        me->dealOpAfterOtherOutCard(discard.iCard,
                                    OpInfo{.iOpValue = discard.iOpValue, .iFanLeast = discard.iFanLeast});
    if (me && me->isOperatePanelShown())
        m_room.playClock(ClockKind::Operate, SEAT_1, room.opTime.get());
    else
        m_room.playClock(ClockKind::Operate, std::nullopt, room.opTime.get());
    room.lastOutSeatId.set(*seat);
}

// Applies the operation to the acting seat, then takes the claimed tile from whoever discarded it,
// then sets the clock. An unknown user changes no melds and removes no discard.
void Dealer::onOperateCardBd(const OperateBd& operation) {
    RoomConfig& room = *G_RoomCfg;
    const auto acting = m_room._converUserToSeat(operation.iUserId);
    const LocalSeat target = room.getLocalSeatId(operation.iTargetSeatId);
    RoomSeat* me = m_room.mySelf();
    if (me) {
        me->hideOperatePanel();
        if (acting) me->reduceOperateCardForTingInfo(*acting, operation.iCard, operation.iOpValue);
    }
    const OpInfo info{.iOpValue = operation.iOpValue,
                      .iTingInfos = operation.iTingInfos,
                      .iFanLeast = operation.iFanLeast,
                      .iKaiKouFlag = operation.iKaiKouFlag};
    if (RoomSeat* player = acting ? m_room.getPlayer(*acting) : nullptr) {
        player->onOperateCard(operation.iCard, info);
        if (*acting == SEAT_1) player->dealOpAfterOwnOperate(operation.iCard, info);
        if (*acting == SEAT_1 && isHuOperate(operation.iOpValue)) AnimationWinGame::playOn(m_room);
        // The tile may have been added to a peng to make a gang. Each seat is asked to turn such a
        // gang back, since the packet's target is not consulted for it.
        if (operation.iOpValue & kOpePengGangHu) {
            for (LocalSeat seat : kLocalSeats)
                if (RoomSeat* each = m_room.getPlayer(seat)) each->switchBuGangToPeng(operation.iCard);
        }
        // Where the rule set lets a winner play on, a tile won by hu stays where it lies.
        const bool keepsDiscard = ruleSetRow(room.gameType.get()).winnerPlaysOn && (operation.iOpValue & kOpeHu);
        if (!keepsDiscard) {
            // The owner is looked for in order: the seat the packet names, then the last
            // discarder, then every seat until one reports that it removed the tile.
            RoomSeat* owner = operation.iTargetSeatId.valid() ? m_room.getPlayer(target) : nullptr;
            if (!owner && room.lastOutPlayer.get()) owner = m_room.getPlayer(*room.lastOutPlayer.get());
            const bool removed = owner && owner->judgeRemoveOperateCard(operation.iOpValue, operation.iCard);
            if (!removed) {
                for (LocalSeat seat : kLocalSeats)
                    if (RoomSeat* each = m_room.getPlayer(seat);
                        each && each->judgeRemoveOperateCard(operation.iOpValue, operation.iCard))
                        break;
            }
        }
    }
    if (acting) {
        for (LocalSeat seat : {SEAT_2, SEAT_3, SEAT_4})
            if (RoomSeat* each = m_room.getPlayer(seat))
                each->jugdePlayEmotionShengQi(*acting, room.lastOutSeatId.get());
    }
    // An open panel gives the player time to choose; otherwise the acting seat now has to discard.
    // With neither, the clock is left running as it was.
    if (me && me->isOperatePanelShown())
        m_room.playClock(ClockKind::Operate, SEAT_1, room.opTime.get());
    else if (acting)
        m_room.playClock(ClockKind::OutCard, *acting, room.outTime.get());
    m_room.hideBigOutCard(false);
    m_room.hideOutCardFinger();
}

void Dealer::onOperateCancelBd(const OperateCancelBd& cancel) {
    if (const auto seat = m_room._converUserToSeat(cancel.iUserId))
        m_room.playClock(ClockKind::OutCard, *seat, G_RoomCfg->outTime.get());
}

void Dealer::onQiangGangHuBd(const QiangGangHuBd& offer) {
    RoomSeat* me = m_room.mySelf();
    if (!me) return;
    me->onQiangGangHuBd(offer.iCard, OpInfo{.iOpValue = offer.iOpValue, .iFanLeast = offer.iFanLeast});
    // Without a panel there is nothing to decide, so the running clock is kept.
    if (me->isOperatePanelShown()) m_room.playClock(ClockKind::Operate, SEAT_1, G_RoomCfg->opTime.get());
}

// Waits for the seconds the rule set allots to the deal, then cuts short whatever is left of it,
// so the swap begins with a full hand. A repeated packet replaces the pending wait.
void Dealer::onSwapCardStartBd(const SwapCardStartBd& start) {
    m_swapDelay.destroy();
    m_swapDelay = runAfter(m_own, swapDelay(m_room.gameType()), [this, start] {
        m_swapDelay.destroy();
        onDealCardOver(false);
        // The clock shows one second less than the packet grants: 10 seconds become 9.
        m_room.playClock(ClockKind::SwapCard, std::nullopt, start.iHuanTime - std::chrono::seconds{1});
        if (RoomSeat* me = m_room.mySelf()) me->onSwapCardStartBd(start);
    });
}

void Dealer::onSwapCardRsp(const SwapCardRsp& reply) {
    m_room.playClock(ClockKind::Operate, std::nullopt, G_RoomCfg->opTime.get());
    if (RoomSeat* me = m_room.mySelf()) me->onSwapCardRsp(reply.iHandCards, reply.iExchangeCards);
}

} // namespace mj
