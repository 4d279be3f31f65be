// What the client does with the lobby's packets and the pushes that reach the player anywhere, before the screens
// see them on the bus. Commands that only screens handle are mapped too, since no other packet reaches them.
#pragma once

#include "engine/state.h"

namespace mj {

class SocketProcesser;
struct LoginRoomErr;

/// What the lobby is told when a room refused the player: the text by the refusal's type, with its code where that
/// helps the player's support, and whether the player must sign in again.
LobbyBundle roomRefusal(const LoginRoomErr& err);

/// The login, room entry and put-outs, and the table commands that are only passed on.
void addRoomEntryReactions(SocketProcesser& processer);
/// Coins, the web side's pushes, global notices and red packets.
void addPushReactions(SocketProcesser& processer);
/// Friends, private chat and the end of friend rooms.
void addFriendReactions(SocketProcesser& processer);

} // namespace mj
