// A web-API reply as the game sees it once the connection has decoded it.
#pragma once

#include "base/json.h"
#include "protocol/command.h"

namespace mj {

/// Published on the event bus after the command's own reply handler has run, so that every open popup can follow
/// the replies it cares about. `reply` is the whole answer: {status, msg, data}.
struct WebReply {
    WebCommand command{};
    Json reply;
};

} // namespace mj
