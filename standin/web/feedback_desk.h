// The customer service's desk: the players' questions, the service's answers, and the players' word on them. It is
// reached over plain HTTP, by a form post whose field "api" holds the signed record, and knows the player by the
// session of a live sign-in, never by an id in the request. What it is told is kept for the run.
#pragma once

#include "protocol/user_id.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mj::standin {

class Server;
struct SiteReply;
struct SiteRequest;

struct FeedbackTicket {
    std::int64_t fid = 0;
    std::string question;
    std::string contact;
    std::string answer; ///< empty until the service answers
    int score = 0;      ///< the player's rating: 0 until rated, else 2, 3 or 5
    bool closed = false;
    bool solved = false;
    std::string picture; ///< the bytes of the one picture, if one came
};

class FeedbackDesk {
public:
    static constexpr std::string_view kPath = "/api/api.php";
    static constexpr std::size_t kMinQuestion = 20;
    static constexpr std::size_t kMaxQuestion = 200;
    static constexpr std::size_t kMaxContact = 1024;
    static constexpr std::size_t kMaxPicture = std::size_t{4} << 20;

    /// Takes the desk's address on the server's site.
    explicit FeedbackDesk(Server& server);

    /// What a player has asked, oldest first.
    const std::vector<FeedbackTicket>& ticketsOf(UserId user) const;
    /// The service answers a ticket, as a person at the desk would. False for a ticket that is not there.
    bool answer(std::int64_t fid, std::string text);

    SiteReply take(const SiteRequest& request);

private:
    FeedbackTicket* ticket(UserId user, std::int64_t fid);

    Server& m_server;
    std::map<UserId, std::vector<FeedbackTicket>> m_tickets;
    std::int64_t m_nextFid = 1;
};

} // namespace mj::standin
