/*
 * Runs the end of a hand: it settles each player's result into a shared record, then leads through
 * a delay, an optional level-up animation and a draw or lose animation to the result popup. Each
 * stage starts the next through a callback, and cancel stops the pending timer and animations and
 * lets go of pictures read ahead. The record, the own outcome and the two picture lists are the
 * state the stages share, so endHand must set them before afterDelay runs. A drawn hand ends in
 * the ready view and has no result popup.
 */
#include "screens/table/hand_ending.h"

#include "anim/keyframe/atom_anim_manager.h"
#include "app/popup_doors.h"
#include "app/requests/welfare_requests.h"
#include "engine/pictures.h"
#include "model/friend_room/series_end.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_names.h"
#include "model/table/room_config.h"
#include "protocol/packet.h"
#include "protocol/packets/stop_round.h"
#include "screens/table/anim/upgrade_coin_show.h"
#include "screens/table/friend_table.h"
#include "screens/table/hand_record.h"
#include "screens/table/operate_functions.h"
#include "screens/table/room_controller.h"
#include "screens/table/seating.h"
#include "ui/windows/window_manager.h"

namespace mj {

namespace {

/// The folders of the result popup's pictures for a hand won or lost. Their pages hold the pictures that the two
/// share.
constexpr std::string_view kWonResultArt = "popu/room/gameOver/win/";
constexpr std::string_view kLostResultArt = "popu/room/gameOver/lose/";

} // namespace

HandEnding::HandEnding(RoomController& room) : m_room(room), m_own(room) {}

HandEnding::~HandEnding() {
    cancel();
}

void HandEnding::initCommandFuncMap(Owner& commandMap) {
    Owner& commands = m_commands.within(commandMap);
    listen<StopGameBd>(commands, [this] { onStopGameBd(); });
    // Once either result popup closes, its pictures need no longer be held.
    listen<ClosePopu>(commands, [this](const ClosePopu& closed) {
        if (closed.popuId == WindowTag::GameOverWinPopu || closed.popuId == WindowTag::GameOverLosePopu)
            forget(m_resultArt);
    });
}

// The caller chooses the command that ends a hand; packets with another command, or without a
// stop-round body, are ignored. The ending is looked up through the room when the packet arrives.
void HandEnding::endHandsOn(Owner& commands, Command command) {
    listen<Packet>(commands, [&room = m_room, command](const Packet& packet) {
        if (packet.command() != command) return;
        if (const auto* end = packet.as<StopRoundBd>()) room.handEnding().onStopRoundBd(*end);
    });
}

// Safe to repeat, and endHand begins with it, so an end still being shown gives way to the new
// one.
void HandEnding::cancel() {
    m_delay.destroy();
    m_coinShow.destroy();
    m_anim.destroy();
    forget(m_animArt);
    forget(m_resultArt);
}

// The list keeps views and not copies, so the prefix must outlive it; the callers here pass
// literals and constants.
void HandEnding::readAhead(std::vector<std::string_view>& art, std::string_view prefix) {
    Pictures::getInstance().readAheadUnread(prefix);
    art.push_back(prefix);
}

void HandEnding::forget(std::vector<std::string_view>& art) {
    // What was read for an end that went undrawn, as in a minimised window, need not wait in memory for the next.
    for (const std::string_view prefix : art) Pictures::getInstance().forgetReadAhead(prefix);
    art.clear();
}

// `then` runs once in either case, on completion or straight away when no animation was made. It
// can therefore run before this call returns.
void HandEnding::playEndAnim(std::string_view path, Size size, std::function<void()> then) {
    m_anim = AtomAnimManager::getInstance().playAnim(
        path, {.width = size.width,
               .height = size.height,
               .parent = &m_room,
               .level = kEndAnimLevel,
               .onComplete = whileAlive(m_own, [then](AtomAnimNode&) { then(); })});
    // Without the table the end goes on at once.
    if (!m_anim) then();
}

void HandEnding::onStopGameBd() {
    m_room.stopClock();
    m_room.hideBigOutCard(false);
}

void HandEnding::onStopRoundBd(const StopRoundBd& end) {
    auto record = std::make_shared<HandRecord>();
    record->iType = end.iType;
    record->iResult = end.iResult;
    // Refers to the record's own copy and not to the packet, so it stays valid as long as the
    // record does.
    const HandResult& result = record->iResult;
    const RoomVariant* variant = m_room.variant();
    // A variant may name a winning tile for each user; without one, the result's single tile
    // serves for everyone.
    endHand(record, [&result, variant](UserId user) -> std::optional<Tile> {
        return variant ? variant->winningTileOf(result, user) : result.iHuCard;
    });
}

void HandEnding::endHand(const std::shared_ptr<HandRecord>& record, const WinningTileOf& huCardOf) {
    cancel();
    m_room.stopClock();
    m_room.hideBigOutCard(false);
    m_room.hideOutCardFinger();

    // These are copied before onGameOver and before a new best win is stored, so the record keeps
    // the values from before this end.
    record->gameType = m_room.gameType();
    record->maxWin = MyBaseInfoData->maxWin.get();
    record->kaiBao = G_RoomCfg->kaiBao.get() == 1;
    G_RoomCfg->onGameOver();

    RoomVariant* variant = m_room.variant();
    BillRow scores{};
    bool levelUp = false;
    // Stays false when the own seat has no result in the list.
    m_won = false;
    for (const auto& [user, player] : record->iResult.iPlayerResult) {
        const auto seat = m_room._converUserToSeat(user);
        // A user without a seat has no part in the table's end.
        if (!seat) continue;
        const std::optional<Tile> huCard = huCardOf ? huCardOf(user) : std::nullopt;
        RoomSeat* object = m_room.getPlayer(*seat);
        // With a seat on screen, its onGameOver tells whether the level rose; without one, the
        // seat's model is told directly and no rise is noted.
        const bool rose = object && object->onGameOver(player, huCard);
        if (!object) m_room.seatModel(*seat).game->onGameOver();
        SeatResult& entry = record->players[user];
        entry.result = player;
        if (object) entry.iExtraCards = object->getExtraCards();
        entry.iLocalSeatId = *seat;
        entry.iWin = player.iTurnMoney > 0;
        entry.iUserData = m_room.seatModel(*seat).user;
        if (*seat == SEAT_1) {
            // Breaking even counts as won here but not in `iWin` or `dropCoinFlag`: a turn money
            // of 0 leads to the win popup with no coins dropped.
            m_won = player.iTurnMoney >= 0;
            levelUp = rose;
            record->dropCoinFlag = player.iTurnMoney > 0;
            // The stored best grows when strictly beaten, and never by a friend room's hand.
            if (m_won && player.iTurnMoney > MyBaseInfoData->maxWin.get() && !G_RoomCfg->isFriendRoom.get())
                MyBaseInfoData->maxWin.set(player.iTurnMoney);
        }
        scores[seat->index()] = player.iTurnMoney;
        if (variant) variant->afterSeatResult(m_room, entry);
    }
    if (G_RoomCfg->isFriendRoom.get()) m_room.friendTable().addResultBillData(scores);
    // The draw is tested first because an own result of 0 also sets `m_won`.
    if (kEffectPlayer)
        kEffectPlayer->play(record->isDrawn() ? Effects::AudioLiuju : m_won ? Effects::AudioWin : Effects::AudioLose);
    RoomSeat* me = m_room.mySelf();
    if (me) me->showReadyView(false);
    m_record = record;
    // What the end shows comes after a delay, or an animation that starts a while after it is made; their pages are
    // read meanwhile, so that no frame waits for one.
    if (levelUp) readAhead(m_animArt, "animation/upgrade/");
    if (record->isDrawn()) {
        readAhead(m_animArt, "animation/ink");
        readAhead(m_animArt, "animation/resultless/");
    } else {
        // The lose animation's first page; each of its later frames is a page small enough to be read when drawn.
        if (!m_won) readAhead(m_animArt, "animation/ink");
        readAhead(m_resultArt, m_won ? kWonResultArt : kLostResultArt);
    }

    // The two waits add up: a winner whose own banner shows a win waits for both, a loser without
    // one goes on with no delay.
    Millis delay = m_won ? kWinDelay : 0ms;
    if (me) {
        if (const auto banner = me->getOperateAnim(); banner && isHuOperate(*banner)) delay += kHuBannerDelay;
    }
    m_delay = runAfter(m_own, delay, [this, levelUp] { afterDelay(levelUp); });
}

void HandEnding::afterDelay(bool levelUp) {
    m_delay.destroy();
    // The level-up animation comes before the hand's own ending and leads to the same endStep.
    if (!levelUp) return endStep();
    if (kEffectPlayer) kEffectPlayer->play(Effects::AudioUpGrade);
    playEndAnim("keyframes/upgrade", {600, 150}, [this] { endStep(); });
    if (m_anim) m_coinShow = playUpgradeCoins(*m_anim, MyUserData->level.get());
}

// Three ways on: a draw plays its animation and stops at the table, a win opens the result at
// once, and a loss plays its animation first.
void HandEnding::endStep() {
    m_coinShow.destroy();
    if (!m_record) return;
    // Tested before `m_won`, which may be true for a drawn hand.
    if (m_record->isDrawn()) {
        return playEndAnim("keyframes/resultless", {280, 160}, [this] {
            forget(m_animArt);
            // Asked when the animation ends, not when it starts, since the next hand may have
            // begun by then; the ready view then stays hidden.
            if (RoomSeat* me = m_room.mySelf()) me->showReadyView(!G_RoomCfg->isPlaying.get());
            requestBoxAward();
            if (MyFriendRoomOverResultData && MyFriendRoomOverResultData->init.get())
                WindowManager::getInstance().open<FriendRoomBillDoor>();
        });
    }
    if (m_won) return openResult();
    playEndAnim("keyframes/lose", {800, 600}, [this] { openResult(); });
}

void HandEnding::openResult() {
    forget(m_animArt);
    RoomVariant* variant = m_room.variant();
    if (!variant || !m_record) return showResult();
    // The variant can put its own scene before the result. On this path the popup opens through
    // the callback alone, and whileAlive ties that callback to this object's lifetime.
    variant->beforeResult(m_room, *m_record, whileAlive(m_own, [this] { showResult(); }));
}

void HandEnding::showResult() {
    WindowManager& windows = WindowManager::getInstance();
    const bool shown = m_won ? windows.open<GameOverWinDoor>(m_record) != nullptr
                             : windows.open<GameOverLoseDoor>(m_record) != nullptr;
    // Without a result popup to lead on, the player readies from the table.
    if (!shown) m_room.seating().showReadyView();
    // The award request follows a win even when the popup could not be opened; a loss makes none
    // here.
    if (m_won) requestBoxAward();
}

} // namespace mj
