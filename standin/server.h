// The whole stand-in, without sockets or a clock: bytes and time go in, bytes come out.
#pragma once

#include "base/random.h"
#include "base/signal.h"
#include "protocol/packet.h"
#include "standin/connection_list.h"
#include "standin/phone_codes.h"
#include "standin/rankings.h"
#include "standin/room/rooms.h"
#include "standin/web/site.h"
#include "standin/web/web_api.h"

#include <set>

namespace mj::standin {

class FeedbackDesk;
class FriendGifts;
class Friends;
class RedPackets;

struct ServerOptions {
    std::uint64_t seed = 1;
    std::int64_t startTime = 1'750'000'000; ///< seconds since 1970
    /// What `Server::save` gave in an earlier run, or null; anything else throws `DamagedState` from the server's
    /// constructor.
    Json saved;
    SiteAddresses addresses;
    RuleSetMaker makeRules = makeRuleSet;
    /// Where the lines of the server's log go; by default nowhere.
    std::function<void(const std::string& line)> log;
    /// Where the lines go that someone needs, such as the codes that would have been texted to a player, which a log
    /// that sums up a flood of lines must never leave out; by default to `log`.
    std::function<void(const std::string& line)> keep;
    /// Runs `work` away from the server's thread, then `done` on it as a change of its own; by default both at once.
    std::function<void(std::function<void()> work, std::function<void()> done)> offload;
    /// The ids that new guests may not take beyond those of the saved accounts, and how to keep the ids shown.
    GuestIds guestIds;
    /// How many times faster than real time its time is advanced. The tables keep that time; what guards a socket,
    /// as the time a connection has to sign in, counts real time however fast they run.
    int speed = 1;
};

/// What outlasts a run, as the state file holds it, for a tool that writes such a file without a server.
struct SavedState {
    std::map<UserId, Account> accounts;
    Json bills;
    Json redPackets;

    /// What `Server::save` gives, as text: an account at a time, so that it costs little memory beyond the text.
    std::string encode() const;
};

class Server {
public:
    explicit Server(const ServerOptions& options = {});
    ~Server();

    // For whoever carries the bytes and keeps the time

    std::shared_ptr<Connection> connect();
    /// Takes bytes in pieces of any size. Answers are waiting in the connections when it returns.
    void receive(Connection& connection, std::string_view bytes);
    /// Ends a connection from either side. A player in the middle of a hand keeps the seat.
    void close(Connection& connection);
    void advance(Millis elapsed);
    /// From now on, `takeChanged` gives what a carrier has to look at.
    void listChanges() { m_news.listing = true; }
    /// The connections that were sent something or closed since the last call, each once.
    std::vector<std::shared_ptr<Connection>> takeChanged();
    /// Everything that outlasts a run.
    Json save() const;
    /// The same as text, made an account at a time, as `SavedState::encode` makes it.
    std::string encodeSave() const;

    // For request handlers and tests

    /// Sets or replaces what happens on a `P` from a signed-in player.
    template <class P>
    void on(std::function<void(Connection& connection, Account& account, const P& request)> handler) {
        m_handlers[typeid(P)] = [handler = std::move(handler)](Connection& connection, const Packet& packet) {
            if (connection.account()) handler(connection, *connection.account(), *packet.as<P>());
        };
    }

    /// Sends any packet to a player, if online, in the form of the table at which the player sits.
    template <class P>
    void push(UserId user, P packet) {
        if (Connection* connection = connectionOf(user)) connection->send(encode(std::move(packet), gameTypeOf(user)));
    }

    /// Sends a packet to every player who is signed in.
    template <class P>
    void pushToAll(const P& packet) {
        for (const auto& connection : m_connections) {
            if (connection->account()) push(connection->account()->id, packet);
        }
    }

    /// Binds the account to the connection, and puts out whoever was signed in to it elsewhere.
    void signIn(Connection& connection, Account& account);
    Connection* connectionOf(UserId user) const;
    /// Who is signed in, by the ids: a walk of the connections, not of every account.
    std::vector<Account*> signedIn() const;
    /// Seconds since 1970.
    std::int64_t unixTime() const;
    /// The players' calendar day, counted from 1970. Daily rewards start afresh with it.
    int today() const;
    /// Until the players' next midnight.
    std::int64_t secondsToTomorrow() const;
    /// A session id for the sign-in on `connection`, from the server's seed, so that a seeded run says the same in
    /// every run. The services over plain HTTP know the player by it.
    std::string newSessionId(Connection& connection);
    /// Who holds `session` on a live connection, or null.
    Account* accountOfSession(std::string_view session) const;
    /// A line for whoever runs the stand-in. Never a password.
    void log(const std::string& line) const;
    /// A line that someone needs from the log, never left out of it (`ServerOptions::keep`).
    void keep(const std::string& line) const;
    /// Slow work that touches nothing of the server's, as a password's hash, so that the others need not wait for
    /// it; `done` follows on the server's thread.
    void offload(std::function<void()> work, std::function<void()> done);
    /// The wrong passwords given for a phone number, from any connection.
    PasswordTries& passwordTriesOf(const std::string& phone) { return m_passwordTries[phone]; }

    const ConnectionList& connections() const { return m_connections; }
    Timeline& timeline() { return m_timeline; }
    /// Owns what is due later and belongs to no table: it ends with the server.
    const Owner& lifetime() const { return m_lifetime; }
    Accounts& accounts() { return m_accounts; }
    Rankings& rankings() { return m_rankings; }
    PhoneCodes& phoneCodes() { return m_phoneCodes; }
    Rooms& rooms() { return m_rooms; }
    WebApi& web() { return m_web; }
    Site& site() { return m_site; }
    Friends& friends() { return *m_friends; }
    FriendGifts& gifts() { return *m_gifts; }
    RedPackets& redPackets() { return *m_redPackets; }
    FeedbackDesk& feedback() { return *m_feedback; }

    /// Every request, before it is handled.
    Signal<const Packet&> requested;

private:
    void addLobbyRequests();
    void handle(Connection& connection, const Packet& request);
    void signOut(Connection& connection);
    void tidy();
    /// Counts anew what the connection's frames on their way hold.
    void countUnfinished(Connection& connection);
    /// Cuts the connections whose unfinished frames hold the most while all together hold more than their bound.
    void keepUnfinishedWithinBound();
    GameType gameTypeOf(UserId user);

    std::int64_t m_startTime;
    int m_speed;
    Random m_sessionIds;
    Timeline m_timeline;
    Scope m_lifetime;
    Accounts m_accounts;
    Rankings m_rankings{m_accounts};
    PhoneCodes m_phoneCodes;
    std::function<void(const std::string&)> m_log;
    std::function<void(const std::string&)> m_keep;
    std::function<void(std::function<void()>, std::function<void()>)> m_offload;
    std::map<std::string, PasswordTries> m_passwordTries;
    Rooms m_rooms;
    WebApi m_web;
    Site m_site;
    ConnectionList m_connections;
    ConnectionNews m_news;
    /// Closed since the last tidy, and still among the connections.
    std::vector<std::shared_ptr<Connection>> m_closed;
    std::map<UserId, Connection*> m_signedInAt;
    /// The connections whose unfinished frames hold anything, by what they hold, and what that is in all.
    std::set<std::pair<std::size_t, Connection*>> m_unfinished;
    std::size_t m_unfinishedHeld = 0;
    std::map<std::type_index, std::function<void(Connection&, const Packet&)>> m_handlers;
    std::unique_ptr<Friends> m_friends;
    std::unique_ptr<FriendGifts> m_gifts;
    std::unique_ptr<RedPackets> m_redPackets;
    std::unique_ptr<FeedbackDesk> m_feedback;
};

} // namespace mj::standin
