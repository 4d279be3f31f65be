// What the player is told about the connection: the time-out texts of web-API requests.
#pragma once

#include "protocol/command.h"

#include <string_view>

namespace mj {

/// The text shown when a request of `command` waits too long; empty for most.
std::string_view SocketTip(WebCommand command);

} // namespace mj
