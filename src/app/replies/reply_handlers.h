// Every web-API command whose answer changes the client, and what it changes.
#pragma once

#include "app/replies/reply_tools.h"

namespace mj {

/// All handlers, by command. The commands of payment and the goods list are not among them, nor those that no screen
/// follows yet.
const ReplyTable& replyHandlers();

/// Hands every handler to the connection, which runs it when its command is answered, together with the reactions
/// to the lobby's packets. Once, after `GameSocketMgr` is made.
void installReplyHandlers();

} // namespace mj
