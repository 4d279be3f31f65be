// The subjects of the web API. Each is one file that adds its methods, and registers itself beside them with one line:
//
//     void addMailMethods(WebApi& api) { api.on("mail#getlist", ...); }
//     const bool kMailSubject = webSubject("mail", addMailMethods);
//
// The server adds every subject that the program links (the stand-in's library is linked whole), in the order of
// their names, before its own parts add theirs.
#pragma once

#include "protocol/coins.h"

#include <string>
#include <string_view>

namespace mj::standin {

class Server;
struct Account;
class WebApi;
enum class CodeUse;

/// A subject named `name` whose `add` adds its methods to `api`. A second subject of one name throws
/// `std::logic_error` when the subjects are added.
bool webSubject(std::string_view name, void (*add)(WebApi& api));
/// For a subject that also reaches the server, as the shop does for the site's page of paid orders.
bool webSubject(std::string_view name, void (*add)(Server& server, WebApi& api));

/// Adds the methods of every subject to `api`. A method that two subjects add throws `std::logic_error`, so that the
/// order of the subjects decides nothing.
void addWebSubjects(Server& server, WebApi& api);

/// Uses up a right code; otherwise the message that refuses it.
std::string checkCode(Server& server, const std::string& phone, CodeUse use, const std::string& code);
/// What the player may collect today for a place among yesterday's first three on the peak board, or 0.
Coins peakAwardFor(Server& server, const Account& account);

} // namespace mj::standin
