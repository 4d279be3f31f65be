// What the add page of the friends screen asks of the server.
#pragma once

#include "base/json_fields.h"
#include "protocol/command.h"
#include "protocol/user_id.h"

#include <string>
#include <vector>

namespace mj {

/// A player's profile, by id, for a search or before adding a contact. Its own command keeps the answer away from
/// the screens that ask for profiles otherwise.
struct FriendProfileRequest {
    static constexpr auto command = WebCommand::USERINFO_FRIEND_PHP_REQUEST;
    UserId mid;
    void json(auto& io) { io("mid", mid.value); }
};

/// The nicknames and avatars of the people in a face-to-face room.
struct FaceMembersRequest {
    static constexpr auto command = WebCommand::USER_INFO_BY_ID_REQUEST;
    struct Param {
        std::vector<int> mids;
        void json(auto& io) { io("mids", mids); }
    };
    Param param;
    void json(auto& io) { io("param", param); }
};

/// A text message that invites a contact who does not play.
struct ContactInvitationRequest {
    static constexpr auto command = WebCommand::INVITE_CONTACT_FRIEND_REQUEST;
    struct Param {
        std::string name;
        std::string phone;
        void json(auto& io) { io("name", name)("phone", phone); }
    };
    Param param;
    void json(auto& io) { io("param", param); }
};

} // namespace mj
