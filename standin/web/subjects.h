// The subjects of the web API. Each is one file in this folder that adds its methods.
#pragma once

#include "protocol/coins.h"

#include <string>

namespace mj::standin {

class Server;
struct Account;
class WebApi;
enum class CodeUse;

void addLoginMethods(WebApi& api);
void addAccountMethods(WebApi& api);
/// Codes for registration and new passwords, and the new passwords.
void addPhoneMethods(WebApi& api);
/// Uses up a right code; otherwise the message that refuses it.
std::string checkCode(Server& server, const std::string& phone, CodeUse use, const std::string& code);
void addConfigMethods(WebApi& api);
void addSystemMethods(WebApi& api);
/// Also takes the stores' word that an order was paid, on the site.
void addShopMethods(Server& server);
void addWelfareMethods(WebApi& api);
void addFriendMethods(WebApi& api);
void addMailMethods(WebApi& api);
void addRankMethods(WebApi& api);
/// What the player may collect today for a place among yesterday's first three on the peak board, or 0.
Coins peakAwardFor(Server& server, const Account& account);
void addChatMethods(WebApi& api);
void addFriendRoomMethods(WebApi& api);

inline void addWebSubjects(Server& server, WebApi& api) {
    addLoginMethods(api);
    addAccountMethods(api);
    addPhoneMethods(api);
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
