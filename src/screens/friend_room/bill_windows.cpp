#include "model/friend_room/series_end.h"
#include "model/table/room_config.h"
#include "screens/friend_room/friend_room_bill_popu.h"
#include "screens/friend_room/reward_master_popu.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

/// A long series with long names and seven-figure scores, the big winner first.
void stageBill() {
    FriendRoomOverResultData& bill = *MyFriendRoomOverResultData;
    bill.clear();
    bill.status = SeriesStatus::Completed;
    bill.roundNum = 16;
    bill.level = 180;
    bill.time = 1'798'560'000;
    bill.battleId = "sample";
    const std::array<std::pair<const char*, Coins>, PLAYER_COUNT> players{{{"长长的麻友昵称九个字", 98'765'432},
                                                                           {"东风不败", 1'234'567},
                                                                           {"清一色小王子", 0},
                                                                           {"WWWWWWWWWWWW", -99'999'999}}};
    for (std::size_t i = 0; i < players.size(); ++i) {
        auto row = std::make_shared<FriendRoomResult>();
        row->id = UserId{static_cast<int>(2001 + i)};
        row->nick = players[i].first;
        row->battleScore = players[i].second;
        bill.add(row);
    }
    bill.sort();
    bill.init.set(true);
    FriendRoomInfo info{.iRoundNum = 16, .iRoundCount = 16};
    info.iRealRoundCount = 16;
    G_RoomCfg->friendRoomInfo.set(info);
    // The avatars come with the answer to the lookup, after the popup has asked.
    runAfter(WindowManager::getInstance(), 0ms, [] {
        for (const auto& row : MyFriendRoomOverResultData->getData()) {
            auto person = std::make_shared<Friend>();
            person->id = row->id;
            person->setSex(row->id.value % 2 == 0 ? Sex::Man : Sex::Woman);
            row->userInfo.set(person);
        }
    });
}

RewardMasterData sampleTip() {
    RewardMasterData data;
    data.titleText = "打赏房费";
    data.leftText = "取 消";
    data.rightText = "打赏一下";
    data.taiFee = 1'280'000;
    return data;
}

} // namespace

// Above the hand's result, which hands over to it; it stays through the way back to the lobby, where it offers a
// quick start instead.
const bool kFriendRoomBillRow =
    windowRow<FriendRoomBillPopu>({.layout = "friendRoomBillPopu", .zOrder = 32, .backHide = true}, {}, stageBill);
// Above the bill that offers it; a tip may still be paid in the lobby once the room is gone.
const bool kFriendRoomRewardMasterRow = windowRow<FriendRoomRewardMasterPopu>(
    {.layout = "friendRoomRewardMasterLayout", .zOrder = 38, .backHide = true}, sampleTip);

} // namespace mj
