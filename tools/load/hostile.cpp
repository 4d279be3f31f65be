#include "tools/load/hostile.h"

#include "base/files.h"
#include "base/json.h"
#include "protocol/codec.h"
#include "protocol/packets/web_tunnel.h"
#include "tools/load/standin_process.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <atomic>
#include <filesystem>
#include <latch>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace mj::load {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::string webRequest(WebCommand command, const char* module, const char* method, Json params) {
    return encodeFrame(
        encode(PhpRequest{command, Json::object({{"m", module}, {"p", method}, {"api", std::move(params)}})}));
}

/// Asks until `until` without reading; gives the bytes sent.
std::size_t askWithoutReading(int link, Clock::time_point until) {
    std::string asks;
    const std::string ask = webRequest(WebCommand::NOTICE_PHP_REQUEST, "basecfg", "index", Json::object());
    for (int count = 0; count < 100; ++count) asks += ask;
    std::size_t sent = 0;
    for (auto now = Clock::now(); now < until; now = Clock::now()) {
        pollfd writable{link, POLLOUT, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
        if (poll(&writable, 1, static_cast<int>(left) + 1) <= 0) continue;
        const ssize_t size = send(link, asks.data(), asks.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
        if (size > 0) sent += static_cast<std::size_t>(size);
    }
    return sent;
}

int refusalsLogged(const std::string& logPath) {
    const std::string log = readFile(logPath).value_or("");
    int count = 0;
    for (auto at = log.find("refused a web request"); at != std::string::npos;
         at = log.find("refused a web request", at + 1))
        ++count;
    return count;
}

/// One flooding request: sends until `until` or the stand-in closes, and gives the status answered, 0 for none.
int flood(const std::string& host, int port, FloodKind kind, Clock::time_point until, std::atomic<std::size_t>& sent) {
    const int link = connectTo(host, port);
    if (link < 0) return 0;
    std::string block;
    if (kind == FloodKind::Uri) {
        sendAll(link, "GET /mahjong/site/site.mobile.json?flood=");
        block.assign(64 << 10, 'u');
    } else {
        sendAll(link, "GET /mahjong/site/site.mobile.json HTTP/1.1\r\nHost: " + host + "\r\n");
        if (kind == FloodKind::Line) sendAll(link, "X-Flood: ");
        for (int line = 0; block.size() < (64 << 10); ++line)
            block += kind == FloodKind::Line ? std::string(64, 'f')
                                             : "X-Flood-" + std::to_string(line) + ": " + std::string(48, 'f') + "\r\n";
    }
    // It goes on sending after the answer and the end of the stand-in's side, as long as the stand-in reads.
    std::string answer;
    bool reading = true;
    for (auto now = Clock::now(); now < until; now = Clock::now()) {
        pollfd ready{link, static_cast<short>(POLLOUT | (reading ? POLLIN : 0)), 0};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
        if (poll(&ready, 1, static_cast<int>(std::min<long>(left, 100))) <= 0) continue;
        if (reading && (ready.revents & POLLIN)) {
            char bytes[4096];
            const ssize_t got = recv(link, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got > 0) answer.append(bytes, static_cast<std::size_t>(std::min<ssize_t>(got, 256)));
            reading = got > 0 || (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
        } else if (ready.revents & (POLLERR | POLLHUP)) {
            break;
        } else if (ready.revents & POLLOUT) {
            const ssize_t put = send(link, block.data(), block.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
            if (put > 0) sent += static_cast<std::size_t>(put);
        }
    }
    close(link);
    // "HTTP/1.1 431 ..."
    return answer.starts_with("HTTP/1.") && answer.size() > 12 ? std::atoi(answer.c_str() + 9) : 0;
}

} // namespace

int connectTo(const std::string& host, int port, int receiveBuffer) {
    const int link = socket(AF_INET, SOCK_STREAM, 0);
    if (link < 0) return -1;
    // A small window, so that what the server sends piles up on its side rather than in this machine's buffers.
    if (receiveBuffer > 0) setsockopt(link, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(link);
        return -1;
    }
    return link;
}

bool sendAll(int link, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(link, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool signIn(int link, const std::string& device) {
    if (!sendAll(link, webRequest(WebCommand::LOGIN_PHP_REQUEST, "login", "index",
                                  Json::object({{"sitemid", device}, {"usertype", 1}}))))
        return false;
    timeval patience{.tv_sec = 30, .tv_usec = 0};
    setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    FrameDecoder decoder;
    for (std::array<char, 4096> incoming{};;) {
        while (const auto frame = decoder.next()) {
            if (frame->command != Command::PHP_CMD_RESPONSE) continue;
            const auto reply = decode<PhpResponse>(frame->body);
            if (reply.cmd == WebCommand::LOGIN_PHP_REQUEST) return reply.data["status"].asInt() == 1;
        }
        const ssize_t size = recv(link, incoming.data(), incoming.size(), 0);
        if (size <= 0) return false;
        decoder.feed({incoming.data(), static_cast<std::size_t>(size)});
    }
}

std::pair<std::string, int> hostAndPort(const std::string& site) {
    const auto colon = site.rfind(':'), start = site.find("//") + 2;
    return {site.substr(start, colon - start), std::stoi(site.substr(colon + 1))};
}

std::vector<double> askSiteList(const std::string& site, std::chrono::milliseconds every, Clock::time_point until,
                                int& unanswered) {
    std::vector<double> times;
    // One that waits holds up those after it, which are not made up for later.
    for (auto next = Clock::now(); next < until; next = std::max(next + every, Clock::now())) {
        std::this_thread::sleep_until(next);
        // Each on a connection of its own, as a new client's would be.
        httplib::Client client(site);
        client.set_connection_timeout(10s);
        client.set_read_timeout(10s);
        const auto asked = Clock::now();
        const auto reply = client.Get("/mahjong/site/site.mobile.json");
        if (reply && reply->status == 200)
            times.push_back(std::chrono::duration<double>(Clock::now() - asked).count());
        else
            ++unanswered;
    }
    return times;
}

std::optional<int> openSockets(pid_t pid) {
    std::error_code error;
    std::filesystem::directory_iterator entries("/proc/" + std::to_string(pid) + "/fd", error);
    if (error) return std::nullopt;
    int count = 0;
    for (const auto& entry : entries) {
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        count += !error && target.native().starts_with("socket:");
    }
    return count;
}

HitAndRunReport runHitAndRun(const HitAndRunOptions& options) {
    HitAndRunReport report;
    const pid_t pid = options.standinPid;
    if (pid > 0) {
        report.socketsBefore = openSockets(pid);
        report.rssBeforeMib = residentMib(pid);
    }
    std::atomic<int> signedIn = 0;
    std::atomic<std::size_t> sent = 0;
    {
        // All sign in before any asks, so that the first ones' questions do not keep the last ones from signing in.
        std::latch ready(options.clients);
        std::vector<std::jthread> clients;
        for (int index = 0; index < options.clients; ++index) {
            clients.emplace_back([&, index] {
                const int link = connectTo(options.gateHost, options.gatePort, 4096);
                const bool in = link >= 0 && signIn(link, options.devicePrefix + "-" + std::to_string(index));
                ready.arrive_and_wait();
                if (in) {
                    ++signedIn;
                    sent += askWithoutReading(link, Clock::now() + options.asking);
                }
                if (link >= 0) close(link);
            });
        }
    }
    report.signedIn = signedIn;
    report.sentMib = static_cast<double>(sent) / (1 << 20);
    if (pid <= 0) return report;

    const auto gone = Clock::now();
    for (; Clock::now() - gone < 10s; std::this_thread::sleep_for(100ms)) {
        report.socketsAfter = openSockets(pid);
        if (report.socketsAfter && report.socketsBefore && *report.socketsAfter <= *report.socketsBefore) {
            report.settledAfter = std::chrono::duration<double>(Clock::now() - gone).count();
            break;
        }
    }
    report.rssAfterMib = residentMib(pid);
    return report;
}

SlowRequestsReport runSlowRequests(const SlowRequestsOptions& options) {
    SlowRequestsReport report;
    const auto [host, port] = hostAndPort(options.site);

    struct Slow {
        int link = -1;
        int lines = 0;
    };
    const auto reopen = [&](Slow& slow) {
        slow = {connectTo(host, port), 0};
        if (slow.link >= 0) sendAll(slow.link, "GET /mahjong/site/site.mobile.json HTTP/1.1\r\nHost: " + host + "\r\n");
    };
    std::vector<Slow> slows(static_cast<std::size_t>(options.requests));
    for (Slow& slow : slows) reopen(slow);
    // The honest requests start once the slow ones are open.
    const auto end = Clock::now() + options.length;
    std::jthread honest(
        [&] { report.answerTimes = askSiteList(options.site, options.askEvery, end, report.unanswered); });
    for (auto nextLine = Clock::now() + options.lineEvery; Clock::now() < end;) {
        const auto open = std::ranges::count_if(slows, [](const Slow& slow) { return slow.link >= 0; });
        report.mostOpen = std::max(report.mostOpen, static_cast<int>(open));
        std::vector<pollfd> ready;
        for (const Slow& slow : slows) ready.push_back({slow.link, POLLIN, 0});
        poll(ready.data(), ready.size(), 100);
        for (std::size_t index = 0; index < slows.size(); ++index) {
            // Whatever comes, an answer or the end, means that the stand-in gave up on it.
            if (slows[index].link >= 0 && !(ready[index].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            if (slows[index].link >= 0) {
                close(slows[index].link);
                ++report.cut;
            }
            reopen(slows[index]);
        }
        if (Clock::now() < nextLine) continue;
        nextLine += options.lineEvery;
        for (Slow& slow : slows) {
            const std::string line = "X-Line-" + std::to_string(++slow.lines) + ": still coming\r\n";
            if (slow.link >= 0) send(slow.link, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    }
    for (Slow& slow : slows) {
        if (slow.link >= 0) close(slow.link);
    }
    honest.join();
    return report;
}

HeaderFloodReport runHeaderFlood(const HeaderFloodOptions& options) {
    HeaderFloodReport report;
    const pid_t pid = options.standinPid;
    std::optional<int> socketsBefore;
    if (pid > 0) {
        socketsBefore = openSockets(pid);
        report.rssBeforeMib = report.rssMostMib = residentMib(pid);
    }
    const int loggedBefore = options.standinLog.empty() ? 0 : refusalsLogged(options.standinLog);
    const auto [host, port] = hostAndPort(options.site);
    std::atomic<std::size_t> sent = 0;
    std::atomic<int> running = options.requests;
    std::mutex answered;
    {
        const auto until = Clock::now() + options.length;
        std::vector<std::jthread> requests;
        for (int index = 0; index < options.requests; ++index) {
            requests.emplace_back([&, host = host, port = port] {
                const int status = flood(host, port, options.kind, until, sent);
                const std::lock_guard lock(answered);
                ++report.answers[status];
                --running;
            });
        }
        for (; running > 0; std::this_thread::sleep_for(100ms)) {
            if (pid > 0) report.rssMostMib = std::max(*report.rssMostMib, residentMib(pid).value_or(0));
        }
    }
    report.sentMib = static_cast<double>(sent) / (1 << 20);
    if (pid > 0) {
        for (const auto gone = Clock::now(); Clock::now() - gone < 10s; std::this_thread::sleep_for(100ms)) {
            const auto sockets = openSockets(pid);
            if (sockets && socketsBefore && *sockets <= *socketsBefore) break;
        }
        report.rssAfterMib = residentMib(pid);
    }
    if (!options.standinLog.empty()) {
        // The log is written on the stand-in's own thread, a moment after the refusal.
        for (int tries = 0; tries < 20 && refusalsLogged(options.standinLog) - loggedBefore < options.requests; ++tries)
            std::this_thread::sleep_for(100ms);
        report.logged = refusalsLogged(options.standinLog) - loggedBefore;
    }
    return report;
}

} // namespace mj::load
