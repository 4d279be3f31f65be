// The subjects of the web API. Each is one file in this folder that adds its methods.
#pragma once

namespace mj::standin {

class Server;
class WebApi;

void addLoginMethods(WebApi& api);
void addAccountMethods(WebApi& api);
void addConfigMethods(WebApi& api);
void addSystemMethods(WebApi& api);
/// Also takes the stores' word that an order was paid, on the site.
void addShopMethods(Server& server);
void addWelfareMethods(WebApi& api);
void addFriendMethods(WebApi& api);
void addMailMethods(WebApi& api);
void addRankMethods(WebApi& api);
void addChatMethods(WebApi& api);
void addFriendRoomMethods(WebApi& api);

inline void addWebSubjects(Server& server, WebApi& api) {
    addLoginMethods(api);
    addAccountMethods(api);
    addConfigMethods(api);
    addSystemMethods(api);
    addShopMethods(server);
    addWelfareMethods(api);
    addFriendMethods(api);
    addMailMethods(api);
    addRankMethods(api);
    addChatMethods(api);
    addFriendRoomMethods(api);
}

} // namespace mj::standin
