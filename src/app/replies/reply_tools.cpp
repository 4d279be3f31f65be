#include "app/replies/reply_tools.h"

#include "engine/event_dispatcher.h"
#include "protocol/web_reply.h"
#include "ui/overlays/alarm_tip.h"

namespace mj::replies {

bool succeeded(const Json& reply) {
    return reply["status"].asInt(0) == 1;
}

void toastMessage(const Json& reply, std::string_view fallback) {
    const std::string message = reply["msg"].asString();
    AlarmTip::play(message.empty() ? std::string(fallback) : message);
}

void forEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
    if (!object.isObject()) return;
    for (std::size_t i = 0; i < object.keys().size(); ++i) visit(object.keys()[i], object.items()[i]);
}

void publish(WebCommand command, const Json& reply) {
    dispatch(WebReply{command, reply});
}

ReplyHandler publishOnly(WebCommand command) {
    return [command](const Json& reply) { publish(command, reply); };
}

} // namespace mj::replies
