// Invitations to a table, received and sent, and the link that invites someone to be a friend.
#pragma once

#include "base/global.h"
#include "model/constants.h"
#include "model/data_list.h"
#include "model/model_rows.h"
#include "model/social/friend.h"
#include "protocol/packets/friend_requests.h"

#include <map>

namespace mj {

struct GameInvitation {
    UserId iFromId;
    UserId iUserId;
    /// The friend information of the inviter and of the player, as it came.
    std::string iFromStr;
    std::string iUserStr;
    /// The inviter's information, read from `iFromStr`; none when there is no one to name.
    std::optional<FriendInfo> fromInfo;
    InvitedTable table;
    bool toFriendRoom = false;
};

/// The invitations that wait behind the one on screen.
class GameInviteData : public KeyedQueue<GameInvitation, &GameInvitation::iFromId>, public Singleton<GameInviteData> {};
inline const bool kGameInviteDataModel = modelRow<GameInviteData>();

/// When each user was last invited by the player.
extern Global<std::map<UserId, Timestamp>> GlobalFriendInviteTable;

/// The texts for sharing the add-friend link; empty where the server gave none.
struct AddFriendShareConfig {
    std::string title;
    std::string content;
    std::string icon;
    std::string url;

    void json(auto& io) { io("title", title)("desc", content)("logo", icon)("url", url); }
};

extern Global<AddFriendShareConfig> MyAddFriendShareConfig;

} // namespace mj
