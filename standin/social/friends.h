// The friend service: asking, answering and ending friendships, private chat, invitations to a table, following a
// friend to one, and the face-to-face channels where people who meet add each other by a number they agree on.
#pragma once

#include "base/random.h"
#include "protocol/user_id.h"

#include <map>
#include <vector>

namespace mj::standin {

class Server;
struct Account;

class Friends {
public:
    /// Takes the friend packets of `server`, which must outlive it. The bots' answers come from `seed`.
    Friends(Server& server, std::uint64_t seed);

    /// Tells the player's friends who are online.
    void signedIn(const Account& account);
    void signedOut(const Account& account);

    std::vector<UserId> onlineFriends(const Account& account) const;

private:
    void addRequests();
    void addTableRequests();
    void addChannelRequests();
    void botAnswers(Account& bot, UserId asker);
    void leaveChannel(UserId user);
    void tellChannel(int number);

    Server& m_server;
    Random m_botMoods;
    std::map<int, std::vector<UserId>> m_channels; ///< by number, the people in each
};

} // namespace mj::standin
