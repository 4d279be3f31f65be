/*
 * Resets one seat to different depths and keeps its shown flowers in step with those replaced.
 * Both onGameOver and resetForReady go through stopPlaying, but only the first clears readiness,
 * and clear adds the counters and the bank to it.
 */
#include "model/table/game_data.h"

#include "model/game_types.h"
#include "model/table/room_config.h"

namespace mj {

void GameData::stopPlaying() {
    isTing.reset();
    isAi.reset();
    isPlaying.reset();
    m_isMyTurn = false;
    tingInfos.reset();
    curTingInfo.reset();
    isHuaning.reset();
    isHaiDi.reset();
}

void GameData::clearCounters(int kongs) {
    backHuaNum.reset();
    huaNum.reset();
    // Not a reset: the field starts at 1, which would show the counter.
    whDoubleNum.set(0);
    hzOutNum.set(kongs);
    fcOutNum.set(kongs);
    lzOutNum.set(kongs);
}

void GameData::clear() {
    clearCounters(0);
    onGameOver();
    isBank.reset();
}

void GameData::onGameOver() {
    stopPlaying();
    isReady.reset();
    skipOutTimes.reset();
}

void GameData::resetForReady() {
    clearCounters(-1);
    stopPlaying();
    m_queType.reset();
    isSelectQue.reset();
    isHu.reset();
    huTimes.reset();
    zimoTimes.reset();
}

// With 5 replaced and 3 shown, adding 1 shows 4. If freshHuaNum has already shown all 5, a late 1
// leaves it at 5. Negative counts are taken as 0.
void GameData::addHuaNum(int flowers) {
    // A count set whole in the meantime, at a discard or on coming back, holds the flowers still being turned over.
    huaNum.set(std::min(std::max(huaNum.get(), 0) + flowers, std::max(backHuaNum.get(), 0)));
}

void GameData::addBackHuaNum(int flowers) {
    backHuaNum.set(std::max(backHuaNum.get(), 0) + flowers);
}

void GameData::freshHuaNum() {
    if (huaNum.get() != backHuaNum.get()) huaNum.set(backHuaNum.get());
}

bool GameData::getIsMyTurn() const {
    // The stored turn stays as it was set; only the answer changes.
    return m_isMyTurn && !(isHaiDi.get() && ruleSetRow(G_RoomCfg->gameType.get()).seaBottomEndsTurn);
}

void GameData::setQueType(DingQueType suit) {
    if (suit >= DingQueType::NONE && suit <= DingQueType::TIAO) m_queType.set(suit);
}

} // namespace mj
