// The subjects of the web API. Each is one file in this folder that adds its methods.
#pragma once

namespace mj::standin {

class WebApi;

void addLoginMethods(WebApi& api);
void addAccountMethods(WebApi& api);
void addConfigMethods(WebApi& api);
void addSystemMethods(WebApi& api);
void addShopMethods(WebApi& api);
void addWelfareMethods(WebApi& api);
void addFriendMethods(WebApi& api);
void addMailMethods(WebApi& api);
void addRankMethods(WebApi& api);
void addChatMethods(WebApi& api);
void addFriendRoomMethods(WebApi& api);

inline void addWebSubjects(WebApi& api) {
    addLoginMethods(api);
    addAccountMethods(api);
    addConfigMethods(api);
    addSystemMethods(api);
    addShopMethods(api);
    addWelfareMethods(api);
    addFriendMethods(api);
    addMailMethods(api);
    addRankMethods(api);
    addChatMethods(api);
    addFriendRoomMethods(api);
}

} // namespace mj::standin
