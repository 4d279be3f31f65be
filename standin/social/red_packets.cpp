/*
 * Keeps packets of coins from the moment a player pays for one until its shares are grabbed or
 * given back. `send` takes the coins and cuts them into shares, `grab` pays one share to a player,
 * and a timer on the server's timeline has `giveBack` return the rest. All of them work on
 * `m_packets`, which the three log methods only read. Until the timer runs, a sent packet's open
 * shares and its grabs add up to its total, so no coin is made or lost. `save` and `load` carry
 * the packets across runs, and `load` sets the timers anew.
 */
#include "standin/social/red_packets.h"

#include "base/saturating.h"
#include "protocol/packets/pushes.h"
#include "standin/plain_text.h"
#include "standin/server.h"
#include "standin/stored.h"

#include "base/text.h"

#include <ctime>
#include <limits>
#include <numeric>
#include <ranges>
#include <set>

namespace mj::standin {
namespace {

// Both `send` and `load` time the return by this, so a restart doesn't lengthen a packet's day.
constexpr Millis kUntilGivenBack = 24h;
/// How far back the logs reach.
constexpr std::int64_t kLogSeconds = 7 * 24 * 3600;
// Counted in bytes: a Chinese character takes three in UTF-8, so ten fit. The default wish has
// nine, 27 bytes.
constexpr std::size_t kMaxWishBytes = 30;
// Also sets the smallest packet: eight shares need at least 8 coins.
constexpr Coins kLeastShare = 1;
/// The sender's wish when there is none.
constexpr std::string_view kDefaultWish = "恭喜发财，大吉大利";

/// "12-28 19:40", on the players' clock.
std::string clockText(std::int64_t unixTime) {
    // The shift is added by hand and the result read as UTC, so the host's time zone plays no
    // part: 0 gives "01-01 08:00".
    const std::time_t local = unixTime + 8 * 3600;
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d %H:%M", &parts);
    return text;
}

/// The rows from `pstart` to `pend`, counted from 1, and whether more follow.
template <class Row>
std::pair<std::vector<Row>, bool> page(const std::vector<Row>& rows, const Json& params) {
    // A start below 1 counts as 1, and an end before the start is raised to it. With 25 rows, a
    // `pstart` of 11 and the default end of 20, rows 11 to 20 are shown and more follow.
    const auto first = static_cast<std::size_t>(std::max(1, params["pstart"].asInt(1)));
    const auto last = static_cast<std::size_t>(std::max<int>(first, params["pend"].asInt(first + 9)));
    std::vector<Row> shown;
    for (std::size_t i = first; i <= last && i <= rows.size(); ++i) shown.push_back(rows[i - 1]);
    return {std::move(shown), rows.size() > last};
}

} // namespace

RedPackets::RedPackets(Server& server, std::uint64_t seed, const Json& saved)
    : m_server(server), m_random(seed ^ 0x5eed) {
    // Comes before the handlers are registered: if damage throws here, no handler is left holding
    // a `this` that was never constructed.
    load(saved);
    server.on<RedPacketGrabReq>([this](Connection&, Account& account, const RedPacketGrabReq& request) {
        // The grab is the connection's player's; one that names another is nobody's.
        if (request.iUserId != account.id) {
            m_server.log("refused a red packet's grab: it names another account than the caller's");
            return;
        }
        grab(account.id, request.iFromId, request.iPacketId);
    });
    WebApi& web = server.web();
    web.on("redenvelope#send", [this](const WebCall& call) { send(call); });
    web.on("redenvelope#getlog", [this](const WebCall& call) { listReceived(call); });
    web.on("redenvelope#sendlog", [this](const WebCall& call) { listSent(call); });
    web.on("redenvelope#logDetail", [this](const WebCall& call) { describe(call); });
}

void RedPackets::load(const Json& saved) {
    // Read whole before the first is kept, so that damage leaves nothing behind.
    std::vector<Packet> loaded;
    // Needed because `m_packets.emplace` would silently ignore a second packet with the same id.
    std::set<int> ids;
    eachStored(saved, [&](const Json& item) {
        const Json& fields = storedObject(item);
        Packet& packet = loaded.emplace_back();
        readWithin("id", [&] {
            restore(fields["id"], packet.id);
            if (!ids.insert(packet.id).second) throw DamagedState(std::to_string(packet.id) + " is given twice");
        });
        restoreField(fields, "from", packet.from);
        restoreField(fields, "wish", packet.wish);
        restoreField(fields, "total", packet.total, kNotNegative<Coins>);
        restoreField(fields, "time", packet.time, kStoredTimes);
        restoreField(fields, "shares", packet.shares, kNotNegative<Coins>);
        // The nested readers each add their part to the damage's place, as in
        // "[2].grabs[0].coins".
        readWithin("grabs", [&] {
            eachStored(fields["grabs"], [&packet](const Json& item) {
                const Json& grab = storedObject(item);
                Grab& kept = packet.grabs.emplace_back();
                restoreField(grab, "user", kept.user);
                restoreField(grab, "coins", kept.coins, kNotNegative<Coins>);
                restoreField(grab, "time", kept.time, kStoredTimes);
            });
        });
    });
    for (Packet& packet : loaded) {
        // A packet whose sender has no account is dropped, since `giveBack` and `listReceived` use
        // the sender's account without checking that it exists.
        if (!m_server.accounts().find(packet.from)) continue;
        const int id = packet.id;
        // A packet sent 20 hours ago has 4 hours left, 14400 seconds. One sent 30 hours ago comes
        // out negative, is raised to 0 and goes back at the timeline's next advance.
        const std::int64_t dayLeft = packet.time +
                                     std::chrono::duration_cast<std::chrono::seconds>(kUntilGivenBack).count() -
                                     m_server.unixTime();
        m_packets.emplace(id, std::move(packet));
        m_server.timeline().after(*this, std::chrono::seconds(std::max<std::int64_t>(0, dayLeft)),
                                  [this, id] { giveBack(id); });
    }
}

// The keys must match those that `load` reads. Shares keep their order, so the same one is next to
// be grabbed after a restart.
Json RedPackets::save() const {
    Json saved = Json::array();
    for (const auto& [id, packet] : m_packets) {
        Json shares = Json::array();
        for (const Coins share : packet.shares) shares.push(share);
        Json grabs = Json::array();
        for (const Grab& grab : packet.grabs) {
            grabs.push(Json::object({{"user", grab.user.value}, {"coins", grab.coins}, {"time", grab.time}}));
        }
        saved.push(Json::object({{"id", id},
                                 {"from", packet.from.value},
                                 {"wish", packet.wish},
                                 {"total", packet.total},
                                 {"time", packet.time},
                                 {"shares", std::move(shares)},
                                 {"grabs", std::move(grabs)}}));
    }
    return saved;
}

// Every refusal comes before the first change, so a refused call costs nothing and leaves the
// packets as they were.
void RedPackets::send(const WebCall& call) {
    Account& account = call.account();
    const Coins total = call.params["money"].asInt64();
    // Out of range is adjusted, not refused: 20 becomes 8 and 0 becomes 1. The division into
    // shares relies on there being at least one.
    const int shares = std::clamp(call.params["num"].asInt(kShares), 1, kShares);
    std::string wish(trim(call.params["msg"].asString()));
    if (wish.empty()) wish = kDefaultWish;
    if (wish.size() > kMaxWishBytes) return call.refuse("祝福语太长了");
    if (!isPlainText(wish)) return call.refuse(kNotPlainText);
    // As there is at least one share, this also turns away zero and negative totals, which would
    // otherwise raise the sender's money below.
    if (total < shares * kLeastShare) return call.refuse("红包金额太少了");
    if (total > account.money) return call.refuse("您的金币不足");
    // Ids are never given twice.
    if (!m_packets.empty() && m_packets.rbegin()->first == std::numeric_limits<int>::max())
        return call.refuse("暂时无法发红包");

    // Only packets with no open shares go, so coins still owed to someone are never erased.
    // Dropped packets vanish from the logs of sender and grabbers alike.
    std::erase_if(m_packets, [this](const auto& entry) {
        return entry.second.shares.empty() && entry.second.time < m_server.unixTime() - kLogSeconds;
    });
    // From here the coins exist only as the packet's shares, until `grab` or `giveBack` pays them
    // out.
    account.money -= total;
    // One above the highest id kept: after 3 and 7 comes 8. The logs rely on this, as they take a
    // higher id for a later packet.
    Packet packet{.id = m_packets.empty() ? 1 : m_packets.rbegin()->first + 1,
                  .from = account.id,
                  .wish = wish,
                  .total = total,
                  .time = m_server.unixTime()};
    // Each share is at least the least, and the rest falls at random.
    std::vector<double> weights(shares);
    // The lower bound keeps the split from being too uneven: no weight is more than five times
    // another.
    for (double& weight : weights) weight = m_random.real(0.2, 1.0);
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    Coins given = 0;
    for (int i = 0; i < shares; ++i) {
        // Fractions are cut off, so the last share takes whatever remains and the shares add up to
        // the total exactly. With 11 coins, three shares and weights 0.25, 0.25 and 0.5, 8 coins
        // are spare: the shares are 1 + 2 = 3, again 3, and 11 - 6 = 5.
        const Coins share = i == shares - 1
                                ? total - given
                                : kLeastShare + static_cast<Coins>((total - shares * kLeastShare) * weights[i] / sum);
        packet.shares.push_back(share);
        given += share;
    }
    const int id = packet.id;
    m_packets.emplace(id, std::move(packet));
    m_server.timeline().after(*this, kUntilGivenBack, [this, id] { giveBack(id); });

    const Json news = Json::object(
        {{"type", "红包"}, {"name", account.nick}, {"data", wish}, {"site", "大厅"}, {"time", m_server.unixTime()}});
    // Encoded once, as each player gets the same text.
    const std::string told = news.encode();
    for (const Account* other : m_server.signedIn()) {
        m_server.push(other->id, RedPacketBd{.iUserId = other->id,
                                             .iCmd = RedPacketCommand::RedPacketNew,
                                             .iFromId = account.id,
                                             .iPacketId = id,
                                             .iJsonStr = told});
    }
    call.reply(Json::object({{"money", account.money}}), "红包已发出");
}

// Answers through a push in every case. The packet must match both the id and the sender named, or
// it counts as not existing.
void RedPackets::grab(UserId user, UserId from, int packetId) {
    const auto tell = [&](RedPacketCommand outcome, UserId sender, Coins coins) {
        m_server.push(
            user,
            RedPacketBd{.iUserId = user, .iCmd = outcome, .iFromId = sender, .iPacketId = packetId, .iMoney = coins});
    };
    const auto found = m_packets.find(packetId);
    if (found == m_packets.end() || found->second.from != from)
        return tell(RedPacketCommand::RedPacketNotExist, from, 0);
    Packet& packet = found->second;

    // Looked up before the check for open shares, so that a player who has already grabbed is told
    // their own amount even when the packet has run out.
    const auto mine = std::ranges::find(packet.grabs, user, &Grab::user);
    if (mine != packet.grabs.end()) return tell(RedPacketCommand::RedPacketAgain, packet.from, mine->coins);
    if (packet.shares.empty()) return tell(RedPacketCommand::RedPacketOver, packet.from, 0);

    const Coins coins = packet.shares.back();
    packet.shares.pop_back();
    // This record is what stops a second grab by the same player, and what the logs are built
    // from.
    packet.grabs.push_back({user, coins, m_server.unixTime()});
    m_server.accounts().find(user)->money += coins;
    tell(RedPacketCommand::RedPacketAwardSuccess, packet.from, coins);
}

// Called by the packet's timer. The packet must still be in the map, as `at` throws otherwise.
void RedPackets::giveBack(int packetId) {
    Packet& packet = m_packets.at(packetId);
    Coins left = 0;
    // `load` checks the shares one by one but not their sum, so the addition must not overflow.
    for (const Coins share : packet.shares) addSaturating(left, share);
    // The emptied packet stays for the logs; a later grab finds it run out, and the coins can't be
    // returned twice.
    packet.shares.clear();
    if (left == 0) return;
    Account& sender = *m_server.accounts().find(packet.from);
    sender.money += left;
    m_server.push(sender.id,
                  FreshMoneyBd{sender.id, Json::object({{"money", sender.money},
                                                        {"titleflag", 1},
                                                        {"msg", "红包未领完，退回" + std::to_string(left) + "金币"}})});
}

void RedPackets::listReceived(const WebCall& call) const {
    const UserId me = call.account().id;
    std::vector<Json> rows;
    Coins sum = 0;
    // Highest id first, so the rows run from the packet sent last, whenever the player grabbed
    // from it.
    for (const auto& [id, packet] : m_packets | std::views::reverse) {
        const auto mine = std::ranges::find(packet.grabs, me, &Grab::user);
        if (mine == packet.grabs.end()) continue;
        const Account& sender = *m_server.accounts().find(packet.from);
        rows.push_back(Json::object({{"nick", sender.nick},
                                     {"sex", sender.sex},
                                     {"time", clockText(mine->time)},
                                     {"money", mine->coins},
                                     {"icon", sender.avatar}}));
        addSaturating(sum, mine->coins);
    }
    // Only the rows are cut to the page; `num` and `money` cover the whole log.
    auto [shown, more] = page(rows, call.params);
    call.reply(Json::object(
        {{"list", Json::array(std::move(shown))}, {"next", more ? 1 : 0}, {"num", std::ssize(rows)}, {"money", sum}}));
}

void RedPackets::listSent(const WebCall& call) const {
    const UserId me = call.account().id;
    std::vector<Json> rows;
    Coins sum = 0;
    for (const auto& [id, packet] : m_packets | std::views::reverse) {
        if (packet.from != me) continue;
        rows.push_back(Json::object(
            {{"id", id}, {"msg", packet.wish}, {"time", clockText(packet.time)}, {"money", packet.total}}));
        // Counts what was sent, including coins that have since gone back.
        addSaturating(sum, packet.total);
    }
    auto [shown, more] = page(rows, call.params);
    call.reply(Json::object(
        {{"list", Json::array(std::move(shown))}, {"next", more ? 1 : 0}, {"num", std::ssize(rows)}, {"money", sum}}));
}

void RedPackets::describe(const WebCall& call) const {
    const auto found = m_packets.find(call.params["id"].asInt());
    // Another player's packet gets the same answer as one that doesn't exist, so only the sender
    // sees who grabbed.
    if (found == m_packets.end() || found->second.from != call.account().id) return call.refuse("红包不存在");
    Json list = Json::array();
    for (const Grab& grab : found->second.grabs) {
        list.push(Json::object({{"nick", m_server.accounts().find(grab.user)->nick},
                                {"time", clockText(grab.time)},
                                {"money", grab.coins}}));
    }
    call.reply(std::move(list));
}

} // namespace mj::standin
