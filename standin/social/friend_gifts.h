// Coins that friends give each other, once a day each way, which wait in the mail box as a gift until they are
// collected. Bots who are someone's friends give now and then too.
#pragma once

#include "base/random.h"

#include <string>

namespace mj::standin {

class Server;
struct Account;

class FriendGifts {
public:
    /// Takes the gift methods of the web API. `server` must outlive it.
    FriendGifts(Server& server, std::uint64_t seed);

    /// Gives `to` the day's coins from `from`; the refusal, or the empty text when they went.
    std::string give(Account& from, Account& to);
    /// The bots among the friends of a player who has just signed in may each send him the day's coins.
    void signedIn(Account& player);

private:
    void addMethods();

    Server& m_server;
    Random m_random;
};

} // namespace mj::standin
