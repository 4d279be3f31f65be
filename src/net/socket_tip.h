// What the player is told about the connection: the time-out texts of web-API requests, and why the game went back
// to the lobby.
#pragma once

#include "protocol/command.h"

#include <string>
#include <string_view>

namespace mj {

/// The text shown when a request of `command` waits too long; empty for most.
std::string_view SocketTip(WebCommand command);

/// Why the lobby is entered; the lobby shows its message box by it.
enum class StateEvent {
    LoginRoomError = 1, ///< a room refused the player or put them out
    SocketClosed = 2,   ///< reconnecting gave up
    GameNotSupport = 3,
    ReadyTimeout = 4, ///< the table removed a player who did not get ready
    AutoReadyBroke = 5,
};

/// What comes with a change to the lobby state.
struct LobbyBundle {
    StateEvent type{};
    std::string msgTip;
    /// The player must sign in again; automatic reconnects stay off until then.
    bool reLogin = false;
};

} // namespace mj
