// Clients on a line so poor that each sends a byte now and then: every one signs in as a guest, then sends heartbeats
// a byte at a time and reads what comes back, beside the crowd, so that the crowd's beats show what they cost the
// stand-in.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace mj::load {

struct TrickleOptions {
    std::string gateHost;
    int gatePort = 0;
    int clients = 0;
    /// How often each sends its next byte.
    std::chrono::milliseconds byteEvery{1000};
    std::string devicePrefix = "load-trickle";
};

struct TrickleReport {
    int signedIn = 0;
    std::size_t bytesSent = 0;
    int beatsAnswered = 0;
    /// Closed by the stand-in, or failed, after signing in.
    int cut = 0;
};

/// Signs every client in as it is made, then trickles on a thread of its own until `stop`.
class Trickle {
public:
    explicit Trickle(const TrickleOptions& options);
    Trickle(const Trickle&) = delete;
    Trickle& operator=(const Trickle&) = delete;
    ~Trickle();

    TrickleReport stop();

private:
    struct Link;

    void run();
    /// Sends the next byte on `link` and reads what is there; false once it is closed.
    bool tend(Link& link);

    TrickleOptions m_options;
    std::vector<Link> m_links;
    TrickleReport m_report;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace mj::load
