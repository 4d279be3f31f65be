/*
 * Carries the shared table state through its life: initInfo copies a table's config in, calls such
 * as reduceRemainNum change it during play, and the resets take parts of it back. onGameOver and
 * clearForExitRoom both go through endHand, so a value that must end with the hand belongs there.
 * Rule queries such as isFacaiGang read the play type afresh on each call.
 */
#include "model/table/room_config.h"

#include "model/game_types.h"
#include "model/model_rows.h"
#include "protocol/packets/hand_result.h"

#include <fmt/core.h>

namespace mj {
namespace {

constexpr int kHidden = -1;
constexpr int kTilesLeftForGuide = 7;

std::string_view windName(int wind) {
    constexpr std::array kNames{"东", "南", "西", "北"};
    // An index outside 0 to 3 reads as East, so a hidden `ju` of -1 gives 东 and never reaches past
    // the array.
    return kNames[wind >= 0 && wind < std::ssize(kNames) ? wind : 0];
}

/// A time that the packet lacked is not above zero.
std::chrono::seconds orDefault(std::chrono::seconds time) {
    return time.count() > 0 ? time : RoomConfig::kDefaultTime;
}

} // namespace

Global<RoomConfig> G_RoomCfg;
const bool kRoomCfgModel = modelRow(G_RoomCfg);

void RoomConfig::initInfo(const TableConfig& config, std::optional<ServerSeat> seat) {
    tai.set(config.iTai);
    di.set(config.iDi);
    curQuan.set(config.iCurQuan);
    outTime.set(orDefault(config.iOutTime));
    opTime.set(orDefault(config.iOpTime));
    playType.set(config.iPlayType);
    roomId.set(config.iRoomId);
    isFriendRoom.set(config.isFriendRoom());
    // Without a seat the earlier `mySeat` stays, and the local seats are still worked out from it.
    if (seat) mySeat.set(*seat);
}

void RoomConfig::resetGameTable() {
    remainNum.set(kHidden);
    ju.set(kHidden);
    laiZi.set(kMissingTile);
    moneyAnimNum.reset();
}

void RoomConfig::endHand() {
    isPlaying.reset();
    // Set by hand, since the initial 0 is a real wind, East.
    ju.set(kHidden);
    dealHuaNum.reset();
    readyCount.reset();
    lastOutSeatId.reset();
}

void RoomConfig::onGameOver() {
    endHand();
    huaFen.set(kHidden);
    huangZhuang.set(kHidden);
    kaiBao.set(kHidden);
}

void RoomConfig::clearForExitRoom() {
    isQuickStart.reset();
    gameType.reset();
    level.reset();
    chatHistory.reset();
    endHand();
    lastOutPlayer.reset();
    // Unlike `manYouCard`, this property is not declared with kMissingTile as its initial value.
    laiZi.set(kMissingTile);
    manYouCard.reset();
    isFriendRoom.reset();
}

void RoomConfig::setPlayerFinder(const Owner& table, std::function<UserData*(UserId)> finder) {
    m_table = table.life();
    m_playerFinder = std::move(finder);
}

UserData* RoomConfig::getPlayerInRoomById(UserId user) const {
    // The finder runs only while the table's life holds, so it may refer to the table.
    return m_table ? m_playerFinder(user) : nullptr;
}

void RoomConfig::addChatRecord(std::string nick, std::string chatInfo) {
    chatHistory.edit().push_back({std::move(nick), std::move(chatInfo)});
}

void RoomConfig::reduceRemainNum(int tiles) {
    remainNum.set(std::max(remainNum.get() - tiles, 0));
    // Only a count that lands exactly on 7 emits, as 8 less 1 does.
    if (remainNum.get() == kTilesLeftForGuide) onHuangFanGuide.emit();
}

std::string RoomConfig::getFengju() const {
    return fmt::format("{}风{}局", windName(curQuan.get()), windName(ju.get()));
}

std::string RoomConfig::getGameName() const {
    return fmt::format("{}【{}】", GameTypeNameTb(gameType.get()), roomName.get());
}

bool RoomConfig::getIsFriendRoomCompletedRound() const {
    const auto& room = friendRoomInfo.get();
    return isFriendRoom.get() && room && room->iRoundCount >= room->iRoundNum;
}

bool RoomConfig::getIsFriendRoomMaster(UserId user) const {
    const auto& room = friendRoomInfo.get();
    return isFriendRoom.get() && room && room->iUserId == user;
}

bool RoomConfig::hasLackAndSwapRule(int bit) const {
    return ruleSetRow(gameType.get()).roomLackAndSwap && (playType.get() & bit) != 0;
}

bool RoomConfig::isScZimo(ScHuType type) {
    return type == ScHuType::SelfDrawn || type == ScHuType::SelfDrawnDoubled;
}

bool RoomConfig::isFacaiGang() const {
    // Tests the whole low byte: 0x0101 has the kong option, 0x0100 has the fan option alone.
    constexpr int kKongOption = 0x00FF;
    return (playType.get() & kKongOption) != 0;
}

bool RoomConfig::isWhLaiZi(Tile tile) const {
    // The face test keeps a tile without a face from matching a `laiZi` that holds the same value.
    return (tile.hasFace() && tile == laiZi.get()) || tile == kRedDragon || (tile == kGreenDragon && isFacaiGang());
}

} // namespace mj
