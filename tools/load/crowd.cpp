#include "tools/load/crowd.h"

#include "base/json.h"
#include "protocol/codec.h"
#include "protocol/packets/deal.h"
#include "protocol/packets/lobby.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/stop_round.h"
#include "protocol/packets/web_tunnel.h"
#include "protocol/user_id.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <arpa/inet.h>
#include <deque>
#include <memory>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

namespace mj::load {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// After this long without an answer to its beat, the game gives its link up.
constexpr auto kBeatPatience = 10s;
/// The silent client asks this often, this many times for the base configuration, whose answer is some kilobytes, and
/// stops asking while its own requests are not taken.
constexpr auto kFloodEvery = 100ms;
constexpr int kAsked = 100;
constexpr std::size_t kMostUnsent = 1 << 20;
/// The id of the first guest, whose followers the outsized request names.
constexpr int kFirstGuest = 100'001;
constexpr std::array kRankCommands{WebCommand::RANK_DIANFENG_PHP_REQUEST, WebCommand::RANK_ZHANSHEN_PHP_REQUEST,
                                   WebCommand::RANK_TUHAO_PHP_REQUEST};

double secondsSince(Clock::time_point then) {
    return std::chrono::duration<double>(Clock::now() - then).count();
}

template <class P>
std::string bytesOf(P packet) {
    return encodeFrame(encode(std::move(packet)));
}

std::string webRequest(WebCommand command, const char* module, const char* method, Json params) {
    return bytesOf(PhpRequest{command, Json::object({{"m", module}, {"p", method}, {"api", std::move(params)}})});
}

std::string guestLogin(const std::string& deviceId) {
    return webRequest(WebCommand::LOGIN_PHP_REQUEST, "login", "index",
                      Json::object({{"sitemid", deviceId}, {"usertype", 1}}));
}

struct Crowd;

class Client : public std::enable_shared_from_this<Client> {
public:
    /// An asker asks once it is signed in, for many players at once or for pages of the rank boards.
    enum class Role { Player, WrongTry, Silent, ListAsker, RankAsker };

    Client(Crowd& crowd, Role role, std::string deviceId, unsigned seed);

    void startAfter(Clock::duration delay);
    void stop();
    bool isSilent() const { return m_role == Role::Silent; }

private:
    void start();
    void read();
    void take(const Frame& frame);
    void signedIn(const PhpResponse& reply);
    void send(std::string bytes);
    void write();
    void beat();
    void flood();
    void ask();
    void lost();

    Crowd& m_crowd;
    Role m_role;
    std::string m_deviceId;
    std::mt19937 m_random;
    tcp::socket m_socket;
    asio::steady_timer m_timer;
    FrameDecoder m_decoder;
    std::array<char, 1 << 16> m_incoming{};
    std::string m_unsent;
    std::string m_writing; ///< not empty while a write runs
    Clock::time_point m_startedAt;
    Clock::time_point m_signedInAt;
    bool m_signedIn = false;
    bool m_stopped = false;
    std::deque<Clock::time_point> m_beats; ///< sent and not answered, oldest first
    Clock::time_point m_askedAt;
    int m_awaited = 0; ///< answers to the asker's requests still to come
};

struct Crowd {
    asio::io_context io;
    const CrowdOptions& options;
    tcp::endpoint gate;
    CrowdReport report;
    Clock::time_point startedAt = Clock::now();
    double lastSignIn = 0;
    std::vector<std::shared_ptr<Client>> clients;
    bool stopping = false;
    /// Ends the silent client's time alone.
    asio::steady_timer silentDeadline{io};
};

Client::Client(Crowd& crowd, Role role, std::string deviceId, unsigned seed)
    : m_crowd(crowd), m_role(role), m_deviceId(std::move(deviceId)), m_random(seed), m_socket(crowd.io),
      m_timer(crowd.io) {}

void Client::startAfter(Clock::duration delay) {
    m_timer.expires_after(delay);
    m_timer.async_wait([self = shared_from_this()](std::error_code cancelled) {
        if (!cancelled) self->start();
    });
}

// A timer that had gone off before `stop` cancelled it still calls its handler, without an error: those that would
// open a link or set themselves again look whether the client stopped, or the run would never end.
void Client::start() {
    if (m_stopped) return;
    m_startedAt = Clock::now();
    std::error_code error;
    m_socket.open(tcp::v4(), error);
    // A small window, so that what the server sends piles up on its side rather than in this machine's buffers.
    if (m_role == Role::Silent) m_socket.set_option(asio::socket_base::receive_buffer_size(4096), error);
    m_socket.async_connect(m_crowd.gate, [self = shared_from_this()](std::error_code failed) {
        if (failed) return self->lost();
        std::error_code ignored;
        self->m_socket.set_option(tcp::no_delay(true), ignored);
        if (self->m_role == Role::WrongTry) {
            self->send(webRequest(WebCommand::LOGIN_PHP_REQUEST, "login", "index",
                                  Json::object({{"sitemid", self->m_deviceId},
                                                {"phoneno", self->m_crowd.options.phone},
                                                {"pwd", "wrong-" + std::to_string(self->m_random() % 100000)}})));
        } else {
            self->send(guestLogin(self->m_deviceId));
        }
        self->read();
    });
}

void Client::stop() {
    m_stopped = true;
    const auto now = Clock::now();
    for (const auto sent : m_beats) m_crowd.report.beatsUnanswered += now - sent > kBeatPatience;
    m_beats.clear();
    std::error_code ignored;
    m_timer.cancel();
    m_socket.close(ignored);
}

void Client::read() {
    m_socket.async_read_some(asio::buffer(m_incoming),
                             [self = shared_from_this()](std::error_code error, std::size_t size) {
                                 if (self->m_stopped) return;
                                 if (error) return self->lost();
                                 self->m_decoder.feed({self->m_incoming.data(), size});
                                 try {
                                     while (const auto frame = self->m_decoder.next()) {
                                         self->take(*frame);
                                         if (self->m_stopped) return;
                                     }
                                 } catch (const ProtocolError&) {
                                     return self->lost();
                                 }
                                 // The silent client reads its sign-in and nothing after it.
                                 if (self->m_role == Role::Silent && self->m_signedIn) return;
                                 self->read();
                             });
}

void Client::take(const Frame& frame) {
    CrowdReport& report = m_crowd.report;
    if (frame.command == Command::PHP_CMD_RESPONSE) {
        const auto reply = decode<PhpResponse>(frame.body);
        if ((m_role == Role::ListAsker || m_role == Role::RankAsker) && m_signedIn) {
            if (reply.cmd == WebCommand::USER_INFO_BY_ID_REQUEST) {
                report.outsizedAnsweredAfter = secondsSince(m_askedAt);
                report.outsizedStatus = reply.data["status"].asInt();
            } else if (std::ranges::find(kRankCommands, reply.cmd) != kRankCommands.end()) {
                report.rankingTimes.push_back(secondsSince(m_askedAt));
            } else {
                return;
            }
            if (--m_awaited == 0) stop();
            return;
        }
        if (reply.cmd != WebCommand::LOGIN_PHP_REQUEST || m_signedIn) return;
        if (m_role == Role::WrongTry) {
            ++report.wrongAnswered;
            report.wrongTimes.push_back(secondsSince(m_startedAt));
            ++report.wrongRefusals[reply.data["status"].asInt() == 1 ? "(signed in)" : reply.data["msg"].asString()];
            return stop();
        }
        return signedIn(reply);
    }
    if (m_role != Role::Player) return;
    switch (frame.command) {
    case Command::HeatBeatRsp:
        if (m_beats.empty()) return;
        report.beatTimes.push_back(secondsSince(m_beats.front()));
        m_beats.pop_front();
        return;
    case Command::LoginRoomRsp: return send(bytesOf(ReadyReq{}));
    case Command::LoginRoomErr: ++report.seatRefusals; return;
    case Command::DealCardBd: return send(bytesOf(RequestAi{.iAiType = true}));
    default: break;
    }
    if (frame.command == commandOf<StopRoundBd>(GameType::GBMJ)) {
        ++report.handsEnded;
        send(bytesOf(ReadyReq{}));
    }
}

void Client::signedIn(const PhpResponse& reply) {
    CrowdReport& report = m_crowd.report;
    if (reply.data["status"].asInt() != 1) {
        ++report.signInRefusals[reply.data["msg"].asString()];
        return stop();
    }
    m_signedIn = true;
    m_signedInAt = Clock::now();
    if (m_role == Role::Silent) return flood();
    if (m_role == Role::ListAsker || m_role == Role::RankAsker) return ask();

    ++report.signedIn;
    report.newAccounts += reply.data["data"]["register"].asInt() == 1;
    report.signInTimes.push_back(secondsSince(m_startedAt));
    m_crowd.lastSignIn = std::max(m_crowd.lastSignIn, secondsSince(m_crowd.startedAt));
    send(bytesOf(JoinGameReq{GameType::GBMJ}));
    // The clients' beats are spread over the interval, as those of people who came at different times.
    const auto every = m_crowd.options.beatEvery;
    m_timer.expires_after(std::chrono::milliseconds(m_random() % std::max<long>(1, every.count())));
    m_timer.async_wait([self = shared_from_this()](std::error_code cancelled) {
        if (!cancelled) self->beat();
    });
}

void Client::beat() {
    if (m_stopped) return;
    if (!m_beats.empty() && Clock::now() - m_beats.front() > kBeatPatience) {
        ++m_crowd.report.beatsUnanswered;
        m_beats.pop_front();
    }
    m_beats.push_back(Clock::now());
    send(bytesOf(HeatBeatReq{}));
    m_timer.expires_after(m_crowd.options.beatEvery);
    m_timer.async_wait([self = shared_from_this()](std::error_code cancelled) {
        if (!cancelled) self->beat();
    });
}

void Client::flood() {
    if (m_stopped) return;
    if (m_unsent.size() < kMostUnsent) {
        const std::string ask = webRequest(WebCommand::NOTICE_PHP_REQUEST, "basecfg", "index", Json::object());
        for (int asked = 0; asked < kAsked; ++asked) send(ask);
        m_crowd.report.silentSentMib += static_cast<double>(ask.size() * kAsked) / (1 << 20);
    }
    m_timer.expires_after(kFloodEvery);
    m_timer.async_wait([self = shared_from_this()](std::error_code cancelled) {
        if (!cancelled) self->flood();
    });
}

// All in one write, so that they arrive at once.
void Client::ask() {
    const CrowdOptions& options = m_crowd.options;
    std::string bytes;
    if (m_role == Role::ListAsker) {
        Json ids = Json::array();
        for (int index = 0; index < options.outsizedUserinfo; ++index) ids.push(kFirstGuest + index);
        bytes += webRequest(WebCommand::USER_INFO_BY_ID_REQUEST, "friend", "userinfo",
                            Json::object({{"param", Json::object({{"mids", std::move(ids)}})}}));
        ++m_awaited;
    }
    for (int index = 0; m_role == Role::RankAsker && index < options.rankingBurst; ++index) {
        const auto board = static_cast<std::size_t>(index) % kRankCommands.size();
        bytes += webRequest(kRankCommands[board], "ranking", "getlist",
                            Json::object({{"type", static_cast<int>(board) + 1}, {"pstart", 1}, {"pend", 10}}));
        ++m_awaited;
    }
    if (m_awaited == 0) return stop();
    m_askedAt = Clock::now();
    send(std::move(bytes));
}

void Client::send(std::string bytes) {
    if (m_stopped) return;
    m_unsent += bytes;
    write();
}

void Client::write() {
    if (!m_writing.empty() || m_unsent.empty()) return;
    m_writing = std::exchange(m_unsent, {});
    asio::async_write(m_socket, asio::buffer(m_writing),
                      [self = shared_from_this()](std::error_code error, std::size_t) {
                          self->m_writing.clear();
                          if (self->m_stopped) return;
                          if (error) return self->lost();
                          self->write();
                      });
}

void Client::lost() {
    if (m_stopped) return;
    if (m_role == Role::Silent) {
        m_crowd.report.silentCut = true;
        m_crowd.report.silentCutAfter = secondsSince(m_signedInAt);
        m_crowd.silentDeadline.cancel();
    } else if (!m_crowd.stopping) {
        ++m_crowd.report.linksLost;
    }
    stop();
}

void everySecond(Crowd& crowd, asio::steady_timer& timer) {
    if (crowd.options.everySecond) crowd.options.everySecond();
    timer.expires_after(1s);
    timer.async_wait([&crowd, &timer](std::error_code cancelled) {
        if (!cancelled && !crowd.stopping) everySecond(crowd, timer);
    });
}

/// A blocking exchange of web-API calls, for setting up before the crowd comes.
class BlockingLink {
public:
    explicit BlockingLink(const CrowdOptions& options) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(options.gatePort));
        inet_pton(AF_INET, options.gateHost.c_str(), &address.sin_addr);
        timeval patience{.tv_sec = 10, .tv_usec = 0};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        m_connected = connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~BlockingLink() { close(m_socket); }

    /// The answer's envelope, or null when none came.
    Json call(WebCommand command, const char* module, const char* method, Json params) {
        if (!m_connected) return {};
        const std::string bytes = webRequest(command, module, method, std::move(params));
        if (::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) return {};
        for (std::array<char, 1 << 16> incoming{};;) {
            while (const auto frame = m_decoder.next()) {
                if (frame->command != Command::PHP_CMD_RESPONSE) continue;
                auto reply = decode<PhpResponse>(frame->body);
                if (reply.cmd == command) return std::move(reply.data);
            }
            const ssize_t size = recv(m_socket, incoming.data(), incoming.size(), 0);
            if (size <= 0) return {};
            m_decoder.feed({incoming.data(), static_cast<std::size_t>(size)});
        }
    }

private:
    int m_socket;
    bool m_connected = false;
    FrameDecoder m_decoder;
};

} // namespace

std::string playerDevice(const CrowdOptions& options, int index) {
    return options.devicePrefix + "-" + std::to_string(index);
}

CrowdReport runCrowd(const CrowdOptions& options) {
    Crowd crowd{.options = options};
    crowd.gate = {asio::ip::make_address(options.gateHost), static_cast<asio::ip::port_type>(options.gatePort)};

    for (int index = 0; index < options.clients; ++index) {
        auto& client = crowd.clients.emplace_back(
            std::make_shared<Client>(crowd, Client::Role::Player, playerDevice(options, index), index + 1));
        client->startAfter(options.clients > 1 ? options.ramp * index / (options.clients - 1) : 0ms);
    }
    if (options.silentClient) {
        crowd.clients
            .emplace_back(std::make_shared<Client>(crowd, Client::Role::Silent, options.devicePrefix + "-silent", 0))
            ->startAfter(0ms);
    }
    asio::steady_timer burst(crowd.io);
    burst.expires_after(options.length / 3);
    burst.async_wait([&crowd, &options](std::error_code) {
        for (int index = 0; index < options.wrongPasswords; ++index) {
            crowd.clients
                .emplace_back(std::make_shared<Client>(crowd, Client::Role::WrongTry,
                                                       options.devicePrefix + "-try-" + std::to_string(index),
                                                       100'000 + index))
                ->startAfter(0ms);
        }
        // Each on a link of its own, as two players would ask.
        if (options.outsizedUserinfo > 0) {
            crowd.clients
                .emplace_back(std::make_shared<Client>(crowd, Client::Role::ListAsker,
                                                       options.devicePrefix + "-list-asker", 200'000))
                ->startAfter(0ms);
        }
        if (options.rankingBurst > 0) {
            crowd.clients
                .emplace_back(std::make_shared<Client>(crowd, Client::Role::RankAsker,
                                                       options.devicePrefix + "-rank-asker", 200'001))
                ->startAfter(0ms);
        }
    });
    asio::steady_timer ticks(crowd.io);
    everySecond(crowd, ticks);
    asio::steady_timer end(crowd.io);
    end.expires_after(options.length);
    end.async_wait([&](std::error_code) {
        crowd.stopping = true;
        ticks.cancel();
        for (const auto& client : crowd.clients)
            if (!client->isSilent() || crowd.report.silentCut) client->stop();
        if (!options.silentClient || crowd.report.silentCut) return;
        crowd.silentDeadline.expires_after(options.silentPatience);
        crowd.silentDeadline.async_wait([&crowd](std::error_code) {
            for (const auto& client : crowd.clients) client->stop();
        });
    });
    crowd.io.run();
    crowd.report.lastSignInAt = crowd.lastSignIn;
    return std::move(crowd.report);
}

std::optional<std::string> registerPhone(const CrowdOptions& options, const std::string& phone,
                                         const std::string& password,
                                         const std::function<std::optional<std::string>()>& readCode) {
    BlockingLink link(options);
    const Json asked = link.call(WebCommand::NOTICE_PHP_REQUEST, "user", "verifycode",
                                 Json::object({{"phone", phone}, {"act", "reg"}}));
    if (!asked.isObject()) return "the server did not answer the request for a code";
    if (asked["status"].asInt() != 1) {
        const std::string refusal = asked["msg"].asString();
        return refusal == "手机已注册" ? std::nullopt : std::optional(refusal);
    }
    const auto code = readCode();
    if (!code) return "no verification code for " + phone + " reached the log";
    const Json registered = link.call(WebCommand::LOGIN_PHP_REQUEST, "login", "index",
                                      Json::object({{"sitemid", options.devicePrefix + "-phone"},
                                                    {"phoneno", phone},
                                                    {"pwd", password},
                                                    {"act", "reg"},
                                                    {"verifycode", *code}}));
    if (registered["status"].asInt() == 1) return std::nullopt;
    return "registration was refused: " + registered["msg"].asString();
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto place = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(place, values.size() - 1)];
}

} // namespace mj::load
