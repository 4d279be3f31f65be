// What every web-API reply handler does with the answer {status, msg, data}: judge it, tell the player, pass it on.
#pragma once

#include "base/json.h"
#include "protocol/command.h"

#include <functional>
#include <map>
#include <string_view>

namespace mj {

/// A handler takes the whole answer. It fills the models first and passes the answer on last.
using ReplyHandler = std::function<void(const Json& reply)>;
using ReplyTable = std::map<WebCommand, ReplyHandler>;

namespace replies {

/// "status" is 1, whatever the data.
bool succeeded(const Json& reply);

/// Shows the server's "msg" as it stands, or `fallback` when there is none. Nothing when both are empty.
void toastMessage(const Json& reply, std::string_view fallback = {});

/// Calls `visit` with each member of an object, by name; nothing for anything else, an array included.
void forEachMember(const Json& object, const std::function<void(const std::string& key, const Json& value)>& visit);

/// Publishes the answer to the open popups and whoever else follows the command.
void publish(WebCommand command, const Json& reply);

/// A handler that only passes the answer on, whatever it says.
ReplyHandler publishOnly(WebCommand command);

} // namespace replies
} // namespace mj
