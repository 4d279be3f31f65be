#include "screens/results/result_windows.h"

#include "model/player/user_data.h"
#include "screens/results/game_over_detail_popu.h"
#include "screens/results/game_over_popu.h"
#include "screens/table/hand_record.h"
#include "ui/windows/window_config.h"

#include <stdexcept>

namespace mj {
namespace {

/// A Guobiao hand that the player won by self-draw, with a pung and a kong laid down.
std::shared_ptr<HandRecord> sampleWin(Coins amount) {
    const Coins each = -amount / 3;
    auto record =
        fourSeatRecord(GameType::GBMJ, 1, {amount, each, each, each}, {"我自己", "下家的风", "对家的月", "上家的花"});
    record->iResult.iHuCard = Tile(0x25);
    record->maxWin = 200;
    record->dropCoinFlag = amount > 0;
    SeatResult& winner = seatOf(*record, LocalSeat{amount >= 0 ? 1 : 2});
    winner.result.iHuType = HuType::SelfDrawn;
    winner.result.iHandCards = {Tile(0x11), Tile(0x12), Tile(0x13), Tile(0x25),
                                Tile(0x25), Tile(0x31), Tile(0x32), Tile(0x33)};
    winner.result.iFansTb = {{1, 8}, {2, 6}, {3, 2}, {4, 1}, {5, 1}};
    winner.iExtraCards = {{kOpePeng, Tile(0x19)}, {kOpeAnGang, Tile(0x41)}};
    return record;
}

/// A hand won on a discard by the next seat, which the opposite seat dealt; the player paid a share and the last seat
/// nothing.
std::shared_ptr<HandRecord> sampleDiscardWin() {
    auto record = fourSeatRecord(GameType::GBMJ, 1, {-320, 960, -640, 0},
                                 {"我自己", "一二三四五六七八九十", "对家的月", "上家的花"});
    SeatResult& winner = seatOf(*record, LocalSeat{2});
    winner.result.iHuType = HuType::OnDiscard;
    winner.result.iFansTb = {{1, 8}, {2, 6}, {3, 2}};
    seatOf(*record, LocalSeat{3}).result.iHuType = HuType::DealtIn;
    record->iResult.iHuOrPaoUserId = winner.result.iUserId;
    return record;
}

} // namespace

// The room closes them at the next hand's start; a tap beside the panel does nothing, so no result goes unseen.
const bool kGameOverWinRow = windowRow<GameOverWinPopu>(
    {.layout = "gameOverWinPopu", .zOrder = 20, .backHide = true, .stateRemove = true}, [] { return sampleWin(960); });
const bool kGameOverLoseRow =
    windowRow<GameOverLosePopu>({.layout = "gameOverLosePopu", .zOrder = 20, .backHide = true, .stateRemove = true},
                                [] { return sampleWin(-960); });
// Nothing in the game opens these yet; they go with the table, and "继续游戏" readies the player.
const bool kGameOverWinDetailRow = windowRow<GameOverWinDetailPopu>(
    {.layout = "gameOverWinDetailPopu", .zOrder = 22, .backHide = true, .stateRemove = true},
    [] { return sampleWin(960); });
const bool kGameOverLoseDetailRow = windowRow<GameOverLoseDetailPopu>(
    {.layout = "gameOverLoseDetailPopu", .zOrder = 22, .backHide = true, .stateRemove = true}, sampleDiscardWin);

std::shared_ptr<HandRecord> fourSeatRecord(GameType type, int endType, const std::array<Coins, 4>& amounts,
                                           const std::array<const char*, 4>& nicks) {
    auto record = std::make_shared<HandRecord>();
    record->gameType = type;
    record->iType = endType;
    for (const LocalSeat seat : kLocalSeats) {
        SeatResult entry;
        entry.result.iUserId =
            seat == SEAT_1 ? (MyUserData ? MyUserData->id.get() : UserId{}) : UserId{1000 + seat.value};
        entry.iLocalSeatId = seat;
        entry.result.iTurnMoney = amounts[seat.index()];
        entry.iWin = entry.result.iTurnMoney > 0;
        entry.iUserData = std::make_shared<UserData>();
        entry.iUserData->id.set(entry.result.iUserId);
        entry.iUserData->nick.set(nicks[seat.index()]);
        record->players.emplace(entry.result.iUserId, std::move(entry));
    }
    return record;
}

SeatResult& seatOf(HandRecord& record, LocalSeat seat) {
    for (auto& [user, entry] : record.players)
        if (entry.iLocalSeatId == seat) return entry;
    throw std::out_of_range("no such seat in the record");
}

} // namespace mj
