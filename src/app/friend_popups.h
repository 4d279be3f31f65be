// Opens the boxes of a friend request, of an invitation to a table and of a request to leave a friend room. The pushes
// open them, and so does the box before when another request waits.
#pragma once

#include "protocol/user_id.h"

#include <optional>
#include <string>

namespace mj {

class GameWindow;
struct GameInvitation;
struct FriendLeaveRoomNoti;

/// `fromText` is the asker's friend information as JSON, which goes back with the answer. Null when nothing opened.
GameWindow* showAddFriendPopu(UserId fromId, std::optional<std::string> fromNick, std::optional<std::string> fromText);
/// Nothing opens for an invitation without the inviter's information.
GameWindow* showGameInvitePopu(const GameInvitation& invitation);
/// Only in a friend room; the room master's request is to dissolve it. The next waiting request follows its box.
GameWindow* showFriendRoomLeaveApplyPopu(const FriendLeaveRoomNoti& ask);

} // namespace mj
