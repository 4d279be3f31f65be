/*
 * Turns the server's settlement into money records and seat marks. onStopRoundBd empties the marks
 * and starts the common end of the hand; onReadGameRecord then takes one player's result at a
 * time, saving records and gathering marks in two sets; playChecks empties the sets into
 * animations and continues when they are over. Records are seen from the player's side: a positive
 * amount was won from the named user, a negative one was lost to him. Wins during the hand can be
 * saved earlier as provisional records through saveProvisional.
 */
#include "screens/rules/sichuan/sc_hand_end.h"

#include "model/model_host.h"
#include "model/player/user_data.h"
#include "model/settings/record_data.h"
#include "screens/rules/sichuan/check_anims.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "screens/table/table_coord.h"

#include <cstdlib>

namespace mj {

void ScHandEnd::onStopRoundBd(const StopRoundScEndBd& end) {
    // Marks a former hand left unplayed must not show up at the seats in this one.
    m_flowerPigs.clear();
    m_bigCalls.clear();
    auto record = std::make_shared<HandRecord>();
    // Every Sichuan hand ends settled: there is no drawn hand to show.
    record->iType = 1;
    record->iResult = end.iResult;
    m_room.handEnding().endHand(record);
}

// Empty for a user who has no seat in the room.
std::string ScHandEnd::nickOf(UserId user) const {
    const auto seat = m_room._converUserToSeat(user);
    return seat ? m_room.seatModel(*seat).user->nick.get() : std::string{};
}

// A zero amount leaves no record, and nothing is kept while there is no record store.
void ScHandEnd::saveGameRecord(UserId user, const std::string& name, Coins amount, bool isGameOver) const {
    if (amount == 0 || !MyRecordData) return;
    const Timestamp now = CurrentModelHost ? modelHost().now() : Timestamp{};
    MyRecordData->addRecord({.userId = user, .iTurnMoney = amount, .name = name, .time = now}, isGameOver);
}

// The player's own result tells what he took from each other; another's result is searched for the
// parts he paid. Between them the calls cover both directions.
void ScHandEnd::onReadGameRecord(const SeatResult& seat) {
    const PlayerResult& result = seat.result;
    const UserId me = MyUserData->id.get();
    if (seat.iLocalSeatId == SEAT_1) {
        if (result.iTurnMoney != 0) {
            // One payer can lose to several wins of the player, so his losses are summed first:
            // 200 and 300 make one record of 500. The absolute value is taken of the sum,
            // whichever sign the losses carry.
            std::map<UserId, Coins> byPayer;
            for (const ScWinInfo& win : result.iWinInfos)
                for (const ScLoser& loser : win.iBeiHuInfos) byPayer[loser.iUserId] += loser.iLoseMoney;
            // Payers without a seat are left out, as there would be no nickname to store.
            for (const auto& [payer, sum] : byPayer)
                if (m_room._converUserToSeat(payer)) saveGameRecord(payer, nickOf(payer), std::abs(sum), true);
        }
        for (const HuaZhuInfo& check : result.iHuaZhuInfos) {
            const auto pig = m_room._converUserToSeat(check.iHuaZhuUserId);
            if (!pig) continue;
            m_flowerPigs.insert(*pig);
            saveGameRecord(check.iHuaZhuUserId, nickOf(check.iHuaZhuUserId), std::abs(check.iHuaZhuMoney), true);
        }
        for (const DajiaoInfo& check : result.iDajiaoInfos) {
            const auto idle = m_room._converUserToSeat(check.iDajiaoUserId);
            if (!idle) continue;
            m_bigCalls.insert(*idle);
            saveGameRecord(check.iDajiaoUserId, nickOf(check.iDajiaoUserId), std::abs(check.iDajiaoMoney), true);
        }
        return;
    }
    const UserId other = result.iUserId;
    Coins lost = 0;
    // Every win of this opponent is searched, but just the player's own share counts.
    for (const ScWinInfo& win : result.iWinInfos)
        for (const ScLoser& loser : win.iBeiHuInfos)
            if (loser.iUserId == me) lost += loser.iLoseMoney;
    if (lost != 0) saveGameRecord(other, nickOf(other), -std::abs(lost), true);
    // Checks between two others are neither kept nor shown.
    for (const HuaZhuInfo& check : result.iHuaZhuInfos) {
        if (check.iHuaZhuUserId != me) continue;
        // The player may be caught by three opponents: that gives three records, but the set keeps
        // one mark for his seat.
        m_flowerPigs.insert(SEAT_1);
        saveGameRecord(other, nickOf(other), -std::abs(check.iHuaZhuMoney), true);
    }
    for (const DajiaoInfo& check : result.iDajiaoInfos) {
        if (check.iDajiaoUserId != me) continue;
        m_bigCalls.insert(SEAT_1);
        saveGameRecord(other, nickOf(other), -std::abs(check.iDajiaoMoney), true);
    }
}

// The last argument marks these as not final; the records made from the hand's result pass true.
void ScHandEnd::saveProvisional(const ScHuInfo& win) {
    for (const ScLoss& loss : win.iLoseInfos) {
        if (m_room._converUserToSeat(loss.iUserId))
            saveGameRecord(loss.iUserId, nickOf(loss.iUserId), std::abs(loss.iTurnMoney), false);
    }
}

std::vector<ScHandEnd::Check> ScHandEnd::checks() const {
    std::vector<Check> all;
    for (const LocalSeat seat : m_flowerPigs) all.push_back({seat, AnimSCChaType::AnimChaHuaZhu});
    for (const LocalSeat seat : m_bigCalls) all.push_back({seat, AnimSCChaType::AnimChaDaJiao});
    return all;
}

// `then` must hold a function: it is called directly when there is nothing to play. A player in
// both sets gives two checks, flower pigs coming first in the list.
void ScHandEnd::playChecks(std::function<void()> then) {
    // The list is taken before the sets are emptied, so the same checks can't be played twice.
    const auto all = checks();
    m_flowerPigs.clear();
    m_bigCalls.clear();
    if (all.empty()) return then();

    m_room.isChaAnimPlaying = true;
    // The count is set to the full number before any animation starts, so that an early end can't
    // bring it to zero while others are still to be started.
    m_playing = static_cast<int>(all.size());
    // All the animations' callbacks share this one function, and the one that ends last calls it.
    auto done = std::make_shared<std::function<void()>>(std::move(then));
    int started = 0;
    for (const Check& check : all) {
        const bool playing =
            AnimManager::getInstance().play<AnimSCCha>(SCChaParams{.animType = check.kind,
                                                                   .pos = RoomCoord::of(check.seat).chaAnimPos,
                                                                   .onComplete = whileAlive(m_own, [this, done] {
                                                                       // Each end takes one off; with two running, the
                                                                       // first leaves 1 and returns, and the second goes on
                                                                       // to clear the flag and continue.
                                                                       if (--m_playing > 0) return;
                                                                       m_room.isChaAnimPlaying = false;
                                                                       (*done)();
                                                                   })}) != nullptr;
        started += playing;
    }
    // Those that didn't start will never report an end, so they are taken off here: of 3 with 2
    // started, 2 remain to be waited for.
    m_playing -= static_cast<int>(all.size()) - started;
    // With none started no callback will come, so the flag is cleared and the flow continues from
    // here.
    if (started == 0) {
        m_room.isChaAnimPlaying = false;
        (*done)();
    }
}

} // namespace mj
