/*
 * Keeps the friend lists in order and tells the views of changes through `changed` and
 * `onlineStatusChanged`. A friend's record starts out as online; `updateOnlineFriends` then turns
 * off those the server does not name, sorts the list and sets `init`.
 */
#include "model/social/friend_data.h"

#include "model/model_rows.h"
#include "model/social/personal_chat_data.h"

namespace mj {

Global<FriendData> MyFriendData;
const bool kFriendDataModel = modelRow(MyFriendData, kClearedAtLogout);
Global<FriendAddData> MyFriendAddData;
const bool kFriendAddDataModel = modelRow(MyFriendAddData, kClearedAtLogout);
Global<FriendAddData> MyFriendSuggestData;
const bool kFriendSuggestDataModel = modelRow(MyFriendSuggestData, kClearedAtLogout);
Global<FriendAddData> MyFriendInviteData;
// Unlike the three lists above, this one is registered without `kClearedAtLogout`.
const bool kFriendInviteDataModel = modelRow(MyFriendInviteData);

bool FriendData::sortCB(const FriendPtr& a, const FriendPtr& b) {
    const auto standing = [](const Friend& record) {
        const Timestamp lastChat = MyPersonalChatData->getChatNodeListById(record.id)->getLastNodeTime();
        // Compared from left to right: an online friend with no chat precedes an offline one who
        // chatted just now, and coins count only when the chat times are equal.
        return std::tuple(record.isOnline.get(), lastChat, record.money.get());
    };
    const auto order = standing(*a) <=> standing(*b);
    // The greater standing comes first, but the smaller id. A record never precedes itself, as
    // sorting requires.
    return order == 0 ? a->id < b->id : order > 0;
}

void FriendData::add(FriendPtr record, bool notify) {
    DataList::add(std::move(record));
    if (notify) changed.set(true);
}

void FriendData::addFirst(FriendPtr record, bool notify) {
    insert(0, std::move(record));
    // The front is only a provisional place; the sort decides the final one.
    sort(sortCB);
    if (notify) changed.set(true);
}

void FriendData::removeFriendById(UserId id) {
    if (removeBy(&Friend::id, id)) changed.set(true);
}

std::optional<std::string> FriendData::getFriendShowName(UserId id) const {
    const FriendPtr record = getFriendById(id);
    return record ? std::optional(record->getShowName()) : std::nullopt;
}

std::vector<FriendPtr> FriendData::getOnlineFriends() const {
    std::vector<FriendPtr> online = getData();
    std::erase_if(online, [](const FriendPtr& record) { return !record->isOnline.get(); });
    return online;
}

void FriendData::updateOnlineFriends(const std::set<UserId>& online) {
    bool someoneLeft = false;
    // This walks a copy, so a view that sorts the list when `isOnline` changes does not disturb
    // the loop.
    for (const FriendPtr& record : getOnlineFriends()) {
        if (online.contains(record->id)) continue;
        record->isOnline.set(false);
        someoneLeft = true;
    }
    sort(sortCB);

    // Read before `init` is set, so that the first call announces the list even if no one went
    // offline.
    const bool first = !init.get();
    if (first) init.set(true);
    if (first || someoneLeft) changed.set(true);
}

void FriendData::markOnline(UserId id, bool online) {
    // A view may sort the list when it is told, so walk a copy.
    for (const FriendPtr& record : std::vector(getData())) {
        if (record->id != id) continue;
        record->isOnline.set(online);
        onlineStatusChanged.set(true);
    }
}

FriendPtr FriendAddData::getAddShowFriend() const {
    // Searches from the back, so the last of several waiting requests is found.
    const auto waiting = std::find_if(getData().rbegin(), getData().rend(), std::mem_fn(&Friend::isAddShow));
    return waiting == getData().rend() ? nullptr : *waiting;
}

} // namespace mj
