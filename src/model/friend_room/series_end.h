// How a friend room ends: requests to leave, the final result, and the tip for the room's master.
#pragma once

#include "base/global.h"
#include "model/data_list.h"
#include "model/social/friend.h"
#include "protocol/game_type.h"
#include "protocol/packets/friend_room.h"

namespace mj {

/// The requests that wait behind the one on screen.
using FriendRoomLeaveApplyData = KeyedQueue<FriendLeaveRoomNoti, &FriendLeaveRoomNoti::iUserId>;

struct FriendRoomResult {
    UserId id;
    std::string nick;
    Coins battleScore = 0;
    /// The player's avatar, once the bill popup has found it.
    Property<FriendPtr> userInfo;
};

enum class SeriesStatus { CutShort = 0, Completed = 1 };

/// The questions about the winner expect the list to be sorted.
class FriendRoomOverResultData : public DataList<std::shared_ptr<FriendRoomResult>> {
public:
    SeriesStatus status = SeriesStatus::Completed;
    /// When the room was opened.
    Timestamp time = 0;
    GameType gameType{};
    int level = 0;
    int roundNum = 0;
    std::string battleId;

    /// Highest score first.
    void sort();
    std::shared_ptr<FriendRoomResult> getResultById(UserId id) const { return findBy(&FriendRoomResult::id, id); }
    /// Four played, and one is ahead of all.
    bool shouldShowWinner() const;
    /// Nobody has more than the player, who has won something.
    bool isSelfTheHighestScore() const;
};

/// Kept so that the tip can be offered after the room is gone.
struct FriendRoomRewardMasterData {
    GameType gameType{};
    int level = 0;
    int roundNum = 0;
    UserId masterId;
    std::string masterName;
    int roomId = 0;
    Coins taiFee = 0; ///< the fees of the whole series
};

extern Global<FriendRoomLeaveApplyData> MyFriendRoomLeaveApplyData;
extern Global<FriendRoomOverResultData> MyFriendRoomOverResultData;
extern Global<FriendRoomRewardMasterData> MyFriendRoomRewardMasterData;

} // namespace mj
