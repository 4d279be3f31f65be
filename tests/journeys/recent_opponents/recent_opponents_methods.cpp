// The stand-in's side of the players met lately: a subject of the web API of its own.
#include "standin/accounts.h"
#include "standin/server.h"
#include "standin/web/subjects.h"
#include "standin/web/web_api.h"

namespace mj::standin {
namespace {

/// The players whom the caller met lately: his friends, in the order of their ids.
void addRecentMethods(WebApi& api) {
    api.on("recent#opponents", [](const WebCall& call) {
        Json list = Json::array();
        for (const UserId id : call.account().friends)
            if (const Account* other = call.server.accounts().find(id))
                list.push(Json::object({{"mid", id.value}, {"nick", other->nick}}));
        call.reply(std::move(list));
    });
}

} // namespace

const bool kRecentOpponentsSubject = webSubject("recent_opponents", addRecentMethods);

} // namespace mj::standin
