// Opens the boxes of a friend request and of an invitation to a table. The pushes open them, and so does the box before
// when another request waits.
#pragma once

#include "protocol/user_id.h"

#include <optional>
#include <string>

namespace mj {

class GameWindow;
struct GameInvitation;

/// `fromText` is the asker's friend information as JSON, which goes back with the answer. Null when nothing opened.
GameWindow* showAddFriendPopu(UserId fromId, std::optional<std::string> fromNick, std::optional<std::string> fromText);
/// Nothing opens for an invitation without the inviter's information.
GameWindow* showGameInvitePopu(const GameInvitation& invitation);

} // namespace mj
