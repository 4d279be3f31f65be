// Clients that mean the stand-in harm, beside or instead of the crowd: ones that ask without reading and then go, web
// requests that arrive a line at a time and never end, and web requests whose heads never end. What the stand-in kept
// of them is read from /proc.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace mj::load {

/// A blocking TCP connection to loopback or another IPv4 host, with a receive buffer of that size unless it is 0; -1
/// when it fails.
int connectTo(const std::string& host, int port, int receiveBuffer = 0);
bool sendAll(int link, std::string_view bytes);
/// Signs in a guest and reads up to the answer; whether it signed in.
bool signIn(int link, const std::string& device);
/// Where `site`, "http://host:port", lies.
std::pair<std::string, int> hostAndPort(const std::string& site);

/// Asks for the site list every `every` until `until`, each on a connection of its own as a new client would, and
/// gives how long each answer took in seconds; counts in `unanswered` those that failed or waited more than 10 s.
std::vector<double> askSiteList(const std::string& site, std::chrono::milliseconds every,
                                std::chrono::steady_clock::time_point until, int& unanswered);

/// The sockets that a process holds open, from /proc; nothing once it is gone.
std::optional<int> openSockets(pid_t pid);

struct HitAndRunOptions {
    std::string gateHost;
    int gatePort = 0;
    int clients = 100;
    /// How long each asks without reading before it goes.
    std::chrono::milliseconds asking{1000};
    std::string devicePrefix = "load-hit";
    /// The stand-in whose sockets and memory are counted, or 0.
    pid_t standinPid = 0;
};

struct HitAndRunReport {
    int signedIn = 0;
    double sentMib = 0;
    std::optional<int> socketsBefore, socketsAfter;
    std::optional<double> rssBeforeMib, rssAfterMib;
    /// How long after the last client went its sockets were back where they began, or nothing if they never came back
    /// within the wait.
    std::optional<double> settledAfter;
};

/// All the clients at once: each signs in as a guest, asks for the base configuration for `asking` without reading a
/// byte, and closes. The counts after are taken once the stand-in's sockets are back where they began, or 10 s on.
HitAndRunReport runHitAndRun(const HitAndRunOptions& options);

struct SlowRequestsOptions {
    /// The stand-in's site, "http://host:port".
    std::string site;
    int requests = 100;
    /// How often each sends one more header line.
    std::chrono::milliseconds lineEvery{3000};
    std::chrono::milliseconds length{30'000};
    /// How often an honest request asks for the list of gates meanwhile.
    std::chrono::milliseconds askEvery{250};
};

struct SlowRequestsReport {
    std::vector<double> answerTimes; ///< of the honest requests, in seconds
    int unanswered = 0;              ///< within 10 s
    int cut = 0;                     ///< slow ones that the stand-in closed; each is opened again at once
    int mostOpen = 0;                ///< slow ones open at once
};

/// Keeps `requests` slow requests open while an honest one asks for the site list again and again.
SlowRequestsReport runSlowRequests(const SlowRequestsOptions& options);

/// What a flooding request sends, after its request line's start, for as long as it may.
enum class FloodKind {
    Lines, ///< header lines
    Line,  ///< one header line
    Uri,   ///< its request line's path
};

struct HeaderFloodOptions {
    std::string site;
    int requests = 20;
    FloodKind kind = FloodKind::Lines;
    std::chrono::milliseconds length{9000};
    /// The stand-in whose memory is measured, or 0.
    pid_t standinPid = 0;
    /// Where that stand-in logs, to count the refusals it logged; or nothing.
    std::string standinLog;
};

struct HeaderFloodReport {
    double sentMib = 0;
    /// How many were answered with each status; 0 for those closed without an answer.
    std::map<int, int> answers;
    std::optional<double> rssBeforeMib, rssMostMib, rssAfterMib;
    /// Of the lines that the log gained, those that tell of a refused web request.
    std::optional<int> logged;
};

/// All the requests at once: each sends, as fast as the stand-in reads it, for `length` or until the stand-in closes,
/// while it reads what is answered. The memory after is taken once the stand-in's sockets are back where they began,
/// or 10 s after the requests ended.
HeaderFloodReport runHeaderFlood(const HeaderFloodOptions& options);

} // namespace mj::load
