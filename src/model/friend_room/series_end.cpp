#include "model/friend_room/series_end.h"

#include "model/player/user_data.h"

namespace mj {

Global<FriendRoomLeaveApplyData> MyFriendRoomLeaveApplyData;
Global<FriendRoomOverResultData> MyFriendRoomOverResultData;
Global<FriendRoomRewardMasterData> MyFriendRoomRewardMasterData;

void FriendRoomOverResultData::sort() {
    DataList::sort([](const auto& a, const auto& b) {
        return a->battleScore == b->battleScore ? a->id < b->id : a->battleScore > b->battleScore;
    });
}

bool FriendRoomOverResultData::shouldShowWinner() const {
    return count() >= PLAYER_COUNT && get(0)->battleScore > get(1)->battleScore;
}

bool FriendRoomOverResultData::isSelfTheHighestScore() const {
    const auto mine = getResultById(MyUserData->id.get());
    return mine && mine->battleScore > 0 && mine->battleScore == get(0)->battleScore;
}

} // namespace mj
