// Every web-API command whose answer changes the client, and what it changes.
#pragma once

#include "app/replies/reply_tools.h"

namespace mj {

/// All handlers, by command: the families' and those that features declared (`replyRow`). Those that no screen
/// follows yet are not among them.
const ReplyTable& replyHandlers();

/// Hands every handler to the connection, which runs it when its command is answered, together with the reactions
/// to the lobby's packets. Once, after `GameSocketMgr` is made.
void installReplyHandlers();

} // namespace mj
