/*
 * Holds the global records of a series' end, ranks the final results and answers two questions
 * about the winner. Both questions take the first entry as the best, so `sort` must run before
 * them.
 */
#include "model/friend_room/series_end.h"

#include "model/model_rows.h"
#include "model/player/user_data.h"

namespace mj {

Global<FriendRoomLeaveApplyData> MyFriendRoomLeaveApplyData;
const bool kFriendRoomLeaveApplyDataModel = modelRow(MyFriendRoomLeaveApplyData);
Global<FriendRoomOverResultData> MyFriendRoomOverResultData;
const bool kFriendRoomOverResultDataModel = modelRow(MyFriendRoomOverResultData, kClearedAtLogout);
Global<FriendRoomRewardMasterData> MyFriendRoomRewardMasterData;
const bool kFriendRoomRewardMasterDataModel = modelRow(MyFriendRoomRewardMasterData);

void FriendRoomOverResultData::sort() {
    DataList::sort([](const auto& a, const auto& b) {
        return a->battleScore == b->battleScore ? a->id < b->id : a->battleScore > b->battleScore;
    });
}

bool FriendRoomOverResultData::shouldShowWinner() const {
    // The count is tested first, so that entries 0 and 1 exist. A shared lead, such as 30 and 30,
    // shows no winner.
    return count() >= PLAYER_COUNT && get(0)->battleScore > get(1)->battleScore;
}

bool FriendRoomOverResultData::isSelfTheHighestScore() const {
    const auto mine = getResultById(MyUserData->id.get());
    // Finding `mine` proves that the list is not empty, so `get(0)` is valid. A shared lead counts
    // here.
    return mine && mine->battleScore > 0 && mine->battleScore == get(0)->battleScore;
}

} // namespace mj
