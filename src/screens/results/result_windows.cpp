#include "screens/results/result_windows.h"

#include "screens/results/game_over_popu.h"
#include "ui/windows/window_config.h"

namespace mj {
namespace {

/// A Guobiao hand that the player won by self-draw, with a pung and a kong laid down.
std::shared_ptr<HandRecord> sampleWin(Coins amount) {
    auto record = std::make_shared<HandRecord>();
    record->gameType = GameType::GBMJ;
    record->iType = 1;
    record->iResult.iHuCard = Tile(0x25);
    record->maxWin = 200;
    record->dropCoinFlag = amount > 0;
    const auto user = [](int id, std::string nick) {
        auto data = std::make_shared<UserData>();
        data->id.set(UserId{id});
        data->nick.set(std::move(nick));
        return data;
    };
    const std::array nicks{"我自己", "下家的风", "对家的月", "上家的花"};
    for (int seat = 1; seat <= 4; ++seat) {
        SeatResult entry;
        entry.result.iUserId = seat == 1 ? (MyUserData ? MyUserData->id.get() : UserId{}) : UserId{1000 + seat};
        entry.iLocalSeatId = LocalSeat{seat};
        entry.result.iTurnMoney = seat == 1 ? amount : -amount / 3;
        entry.iWin = entry.result.iTurnMoney > 0;
        entry.iUserData = user(entry.result.iUserId.value, nicks.at(static_cast<std::size_t>(seat - 1)));
        if (seat == (amount >= 0 ? 1 : 2)) {
            entry.result.iHuType = HuType::SelfDrawn;
            entry.result.iHandCards = {Tile(0x11), Tile(0x12), Tile(0x13), Tile(0x25),
                                       Tile(0x25), Tile(0x31), Tile(0x32), Tile(0x33)};
            entry.result.iFansTb = {{1, 8}, {2, 6}, {3, 2}, {4, 1}, {5, 1}};
            entry.iExtraCards = {{kOpePeng, Tile(0x19)}, {kOpeAnGang, Tile(0x41)}};
        }
        record->players.emplace(entry.result.iUserId, std::move(entry));
    }
    return record;
}

} // namespace

void registerResultWindows(WindowConfigMap& windows) {
    // The room closes them at the next hand's start; a tap beside the panel does nothing, so no result goes unseen.
    windows.add<GameOverWinPopu>(WindowTag::GameOverWinPopu,
                                 {.layout = "gameOverWinPopu", .zOrder = 20, .backHide = true, .stateRemove = true},
                                 [] { return sampleWin(960); });
    windows.add<GameOverLosePopu>(WindowTag::GameOverLosePopu,
                                  {.layout = "gameOverLosePopu", .zOrder = 20, .backHide = true, .stateRemove = true},
                                  [] { return sampleWin(-960); });
}

} // namespace mj
