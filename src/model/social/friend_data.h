// The lists of friends, of requests, of suggested players and of players to invite.
#pragma once

#include "base/global.h"
#include "model/data_list.h"
#include "model/social/friend.h"

#include <set>

namespace mj {

class FriendData : public DataList<FriendPtr> {
public:
    /// Written when the views must build the list anew.
    Property<bool> changed{false};
    /// Written when a friend signs in or out.
    Property<bool> onlineStatusChanged{false};
    /// How many friends the server allows.
    int maxCount = 50;

    /// Online friends first; then by the latest chat, by coins and by id.
    static bool sortCB(const FriendPtr& a, const FriendPtr& b);

    /// A filler passes false for `notify`, and writes `changed` once at the end.
    void add(FriendPtr record, bool notify = true);
    /// Adds a new friend and sorts the list.
    void addFirst(FriendPtr record, bool notify = true);
    void removeFriendById(UserId id);
    using DataList::pop;

    FriendPtr getFriendById(UserId id) const { return findBy(&Friend::id, id); }
    std::optional<std::string> getFriendShowName(UserId id) const;
    std::vector<FriendPtr> getOnlineFriends() const;

    /// Marks everyone else offline and sorts. The first call completes the list.
    void updateOnlineFriends(const std::set<UserId>& online);
    void friendLogin(UserId id) { markOnline(id, true); }
    void friendLogout(UserId id) { markOnline(id, false); }

private:
    void markOnline(UserId id, bool online);
};

class FriendAddData : public FriendData {
public:
    /// The online friends among the players to invite.
    std::vector<FriendPtr> friendList;

    /// The newest request that has yet to be shown.
    FriendPtr getAddShowFriend() const;
};

extern Global<FriendData> MyFriendData;
/// Requests received.
extern Global<FriendAddData> MyFriendAddData;
extern Global<FriendAddData> MyFriendSuggestData;
/// The online friends or, without any, other players, known only by id.
extern Global<FriendAddData> MyFriendInviteData;

} // namespace mj
