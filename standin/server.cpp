/*
 * Ties connections to accounts and turns their bytes into handled requests, and keeps the clock
 * and the state to be saved. Bytes enter through receive, which decodes frames and passes them to
 * handle, where a table keyed by packet type finds the handler. Closing happens in two steps:
 * close signs the player out and queues the connection, and tidy later drops it from
 * m_connections, so references stay good while a request is being handled. Both receive and
 * advance end with tidy. Time comes from m_timeline, which advance moves forward, not from the
 * system clock.
 */
#include "standin/server.h"

#include "base/digest.h"
#include "protocol/packet_set.h"
#include "protocol/packets/lobby.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/web_tunnel.h"
#include "standin/room/room_requests.h"
#include "standin/social/friend_gifts.h"
#include "standin/social/friends.h"
#include "standin/social/red_packets.h"
#include "standin/stored.h"
#include "standin/web/feedback_desk.h"
#include "standin/web/subjects.h"

#include <fmt/format.h>

namespace mj::standin {
namespace {

FreshMoneyRsp standingOf(const Account& account) {
    return {account.id, 0, account.money, account.exp, account.level, account.wins, account.losses, account.draws};
}

// A start without a saved state is allowed: the object check is skipped and the accounts are built
// from the absent entry and the guest ids.
Accounts accountsFrom(const Json& saved, const GuestIds& guestIds) {
    if (saved.exists()) storedObject(saved);
    return readWithin("accounts", [&] { return Accounts(saved["accounts"], guestIds); });
}

} // namespace

// One seed drives all the randomness. Session ids, phone codes and gifts mix it with constants of
// their own, so that they do not run through the same sequence, while an equal seed still repeats
// a run.
Server::Server(const ServerOptions& options)
    : m_startTime(options.startTime), m_speed(std::max(1, options.speed)),
      m_sessionIds(options.seed ^ 0x5e55'10d5'0000'0000), m_accounts(accountsFrom(options.saved, options.guestIds)),
      m_phoneCodes(options.seed ^ 0xc0de'0000'0000'0000), m_log(options.log), m_keep(options.keep),
      m_offload(options.offload), m_rooms(m_timeline, m_accounts, options.seed, options.makeRules),
      m_site(options.addresses) {
    addLobbyRequests();
    addRoomRequests(*this);
    addWebSubjects(*this, m_web);
    m_friends = std::make_unique<Friends>(*this, options.seed);
    m_gifts = std::make_unique<FriendGifts>(*this, options.seed ^ 0x61f7'0000'0000'0000);
    m_redPackets = readWithin(
        "redPackets", [&] { return std::make_unique<RedPackets>(*this, options.seed, options.saved["redPackets"]); });
    m_feedback = std::make_unique<FeedbackDesk>(*this);
    // The house gets functions rather than values, so a table that runs past midnight sees the new
    // date.
    m_rooms.house().today = [this] { return today(); };
    m_rooms.house().unixTime = [this] { return unixTime(); };
    readWithin("bills", [&] { m_rooms.house().bills.load(options.saved["bills"]); });
    m_rooms.house().onAbsenteeSettled = [this](const Account& account) { push(account.id, standingOf(account)); };
}

Server::~Server() = default;

std::string Server::newSessionId(Connection& connection) {
    return connection.m_session = md5(std::to_string(m_sessionIds.next()));
}

// The empty string must be turned away first: signIn clears the connection's session, so until
// newSessionId is called a signed-in connection would match it.
Account* Server::accountOfSession(std::string_view session) const {
    if (session.empty()) return nullptr;
    for (const auto& connection : m_connections) {
        if (connection->alive() && connection->m_account && connection->m_session == session)
            return connection->m_account;
    }
    return nullptr;
}

void Server::log(const std::string& line) const {
    if (m_log) m_log(line);
}

void Server::keep(const std::string& line) const {
    if (m_keep)
        m_keep(line);
    else
        log(line);
}

// Without an m_offload both functions run before this returns, so a caller must be ready for done
// to have run already.
void Server::offload(std::function<void()> work, std::function<void()> done) {
    if (m_offload) return m_offload(std::move(work), std::move(done));
    work();
    done();
}

void Server::addLobbyRequests() {
    // This handler and the next go straight into the table because they need no account, and so
    // they also answer before sign-in. Those added through `on` are handed the account.
    m_handlers[typeid(HeatBeatReq)] = [](Connection& connection, const Packet&) { connection.send(HeatBeatRsp{}); };
    m_handlers[typeid(PhpRequest)] = [this](Connection& connection, const Packet& packet) {
        m_web.answer(*this, connection, *packet.as<PhpRequest>());
    };
    on<LogoutLobbyReq>([this](Connection& connection, Account&, auto&) { signOut(connection); });
    on<LobbyOnlineReq>([](Connection& connection, Account&, auto&) { connection.send(LobbyOnlineRsp{}); });
    on<FreshMoneyReq>([this](Connection& connection, Account&, const FreshMoneyReq& request) {
        const Account* asked = m_accounts.find(request.iUserId);
        // An id that belongs to no account is still answered, with iRet set to 1.
        connection.send(asked ? standingOf(*asked) : FreshMoneyRsp{.iUserId = request.iUserId, .iRet = 1});
    });
}

std::shared_ptr<Connection> Server::connect() {
    auto connection = std::make_shared<Connection>();
    // One that never signs in would hold its socket for good; one that did may rightly say nothing for long while
    // it only watches. A sign-in that takes long on a busy machine takes as long at any speed.
    m_timeline.after(*connection, Millis(kSignInWithin) * m_speed, [this, waiting = connection.get()] {
        // The flag stays set after a sign-out, so a connection that signed in once is not cut by
        // this timer.
        if (waiting->m_signedIn) return;
        log(fmt::format("cut a connection that had not signed in within {} s", kSignInWithin.count()));
        close(*waiting);
    });
    connection->m_news = &m_news;
    // The place is kept so that tidy can erase the connection without searching for it.
    connection->m_place = m_connections.add(connection);
    return connection;
}

void Server::receive(Connection& connection, std::string_view bytes) {
    if (!connection.alive()) return;
    // The count runs over all reads and takes in the current one before anything is decoded, so a
    // sign-in request within an oversized read does not save the connection. Exactly
    // kMostBeforeSignIn bytes still pass.
    if (!connection.m_signedIn && (connection.m_receivedBeforeSignIn += bytes.size()) > kMostBeforeSignIn) {
        log(fmt::format("cut a connection that sent more than {} KiB before signing in", kMostBeforeSignIn >> 10));
        close(connection);
        return tidy();
    }
    connection.m_input.feed(bytes);
    try {
        // A handler may close the connection, so this is asked again before every frame; frames
        // behind the one that closed it are not handled.
        while (connection.alive()) {
            const auto frame = connection.m_input.next();
            if (!frame) break;
            if (const auto request = clientPackets().decode(*frame)) handle(connection, *request);
        }
    } catch (const ProtocolError& error) {
        // The account must be read before close, which signs the player out and would leave the
        // log line without it.
        const Account* account = connection.account();
        log(fmt::format("cut a connection{}{}: {}", account ? fmt::format(" of account {}", account->id.value) : "",
                        connection.m_signedIn ? "" : " that had not signed in", error.what()));
        close(connection);
    }
    if (connection.alive()) countUnfinished(connection);
    keepUnfinishedWithinBound();
    tidy();
}

// Keeps m_unfinished, ordered by bytes held, and the sum m_unfinishedHeld in step with one
// connection. The old entry can be found only by its old count, so it goes before m_inputCounted
// changes. From 300 bytes to 100, {300, connection} is erased, the sum falls by 200 and {100,
// connection} is added. A connection that holds nothing has no entry.
void Server::countUnfinished(Connection& connection) {
    const std::size_t held = connection.m_input.held();
    if (held == connection.m_inputCounted) return;
    if (connection.m_inputCounted > 0) m_unfinished.erase({connection.m_inputCounted, &connection});
    m_unfinishedHeld = m_unfinishedHeld - connection.m_inputCounted + held;
    connection.m_inputCounted = held;
    if (held > 0) m_unfinished.emplace(held, &connection);
}

void Server::keepUnfinishedWithinBound() {
    // As memory runs short, those that cost the most go first; the many that hold little are left alone.
    while (m_unfinishedHeld > kUnfinishedFramesMost && !m_unfinished.empty()) {
        // The pair is copied, because close erases this entry through countUnfinished. That also
        // lowers the sum, which is what brings the loop to its end.
        const auto [held, connection] = *m_unfinished.rbegin();
        const Account* account = connection->account();
        log(fmt::format("cut a connection{} whose unfinished frame held {} KiB, the most of all, while those of all "
                        "held more than {} MiB",
                        account ? fmt::format(" of account {}", account->id.value) : "", held >> 10,
                        kUnfinishedFramesMost >> 20));
        close(*connection);
    }
}

void Server::handle(Connection& connection, const Packet& request) {
    // Listeners are told before the lookup, so they also see requests that have no handler; those
    // are otherwise ignored.
    requested.emit(request);
    const auto found = m_handlers.find(request.type());
    if (found != m_handlers.end()) found->second(connection, request);
}

// May be called again on a closed connection: the check after signOut keeps it from being queued
// twice, which would make tidy erase its place twice.
void Server::close(Connection& connection) {
    signOut(connection);
    if (!connection.alive()) return;
    connection.destroy();
    connection.noteChange();
    m_closed.push_back(connection.shared_from_this());
    // What its frame on its way held goes back now, not once the last holder of the connection lets it go.
    connection.m_input = FrameDecoder();
    countUnfinished(connection);
}

void Server::advance(Millis elapsed) {
    m_timeline.advance(elapsed);
    tidy();
}

// It looks only at what changed, never through every connection: a read must cost what its own connection holds.
void Server::tidy() {
    // The list is emptied before the walk, since closing a connection can send to others and so
    // add to the news. What is added meanwhile waits for the next tidy.
    for (const auto& connection : std::exchange(m_news.overflowed, {})) {
        if (!connection->alive()) continue;
        log(fmt::format("cut a connection{} that left more than {} MiB unread",
                        connection->account() ? fmt::format(" of account {}", connection->account()->id.value) : "",
                        kMostUnsentBytes >> 20));
        close(*connection);
    }
    m_rooms.removeClosedTables();
    // Comes last so that connections closed above go in the same call. The queue holds shared
    // pointers, so a connection outlives the erasing of its own place.
    for (const auto& connection : std::exchange(m_closed, {})) m_connections.erase(connection->m_place);
}

std::vector<std::shared_ptr<Connection>> Server::takeChanged() {
    auto changed = std::exchange(m_news.changed, {});
    for (const auto& connection : changed) connection->m_changeNoted = false;
    return changed;
}

namespace {

// Writes the accounts one by one into the text instead of first building one Json of them all. The
// three keys must stay those that the constructor reads back. With no accounts the list is written
// as [].
std::string encodeState(const std::map<UserId, Account>& accounts, const Json& bills, const Json& redPackets) {
    std::string text = R"({"accounts":[)";
    bool first = true;
    saveEachAccount(accounts, [&](const Json& fields) {
        if (!std::exchange(first, false)) text += ",\n";
        text += fields.encode();
    });
    return text + "],\n\"bills\":" + bills.encode() + ",\n\"redPackets\":" + redPackets.encode() + "}\n";
}

} // namespace

std::string SavedState::encode() const {
    return encodeState(accounts, bills, redPackets);
}

Json Server::save() const {
    return Json::object(
        {{"accounts", m_accounts.save()}, {"bills", m_rooms.bills().save()}, {"redPackets", m_redPackets->save()}});
}

std::string Server::encodeSave() const {
    return encodeState(m_accounts.all(), m_rooms.bills().save(), m_redPackets->save());
}

void Server::signIn(Connection& connection, Account& account) {
    // Comes before the search for another connection, so a player who signs in twice on the same
    // one is not taken for someone elsewhere and sent a kick-out.
    signOut(connection);
    if (Connection* elsewhere = connectionOf(account.id)) {
        // It stays open: a client that lost its connection would sign in again, and put this one out in turn.
        signOut(*elsewhere);
        elsewhere->send(LobbyKickOutBd{});
    }
    connection.m_account = &account;
    connection.m_signedIn = true;
    // Must follow signOut of the other connection, which erases the entry by account id and would
    // otherwise remove this one.
    m_signedInAt[account.id] = &connection;
    connection.m_input.limitBodies(kMaxBodySize);
    m_friends->signedIn(account);
    m_gifts->signedIn(account);
}

// The account is taken off the connection and out of m_signedInAt first, so the player already
// counts as gone when the table and the friends are told. A second call finds no account and ends
// early.
void Server::signOut(Connection& connection) {
    const Account* account = std::exchange(connection.m_account, nullptr);
    connection.m_session.clear();
    if (!account) return;
    m_signedInAt.erase(account->id);
    if (Table* table = m_rooms.tableOf(account->id)) table->drop(account->id);
    m_friends->signedOut(*account);
}

std::vector<Account*> Server::signedIn() const {
    std::vector<Account*> players;
    for (const auto& connection : m_connections) {
        if (connection->alive() && connection->account()) players.push_back(connection->account());
    }
    // Sorting by id makes the order independent of where the connections lie in the list.
    std::ranges::sort(players, {}, &Account::id);
    return players;
}

Connection* Server::connectionOf(UserId user) const {
    const auto found = m_signedInAt.find(user);
    return found == m_signedInAt.end() ? nullptr : found->second;
}

std::int64_t Server::unixTime() const {
    return m_startTime + std::chrono::duration_cast<std::chrono::seconds>(m_timeline.now()).count();
}

namespace {
// The players live eight hours east of Greenwich.
constexpr std::int64_t kZoneOffset = 8 * 3600;
constexpr std::int64_t kDay = 24 * 3600;
} // namespace

// Counts days since 1970 that begin at the players' midnight, which is 16:00 UTC: at 57600
// seconds, (57600 + 28800) / 86400 = 1, and one second earlier it is 0.
int Server::today() const {
    return static_cast<int>((unixTime() + kZoneOffset) / kDay);
}

// Runs from 86400 at midnight down to 1, never 0. At 57599 seconds today is 0, so 86400 - 28800 -
// 57599 = 1.
std::int64_t Server::secondsToTomorrow() const {
    return (today() + 1) * kDay - kZoneOffset - unixTime();
}

// A player who sits at no table is given GBMJ.
GameType Server::gameTypeOf(UserId user) {
    const Table* table = m_rooms.tableOf(user);
    return table ? table->level().gameType : GameType::GBMJ;
}

} // namespace mj::standin
