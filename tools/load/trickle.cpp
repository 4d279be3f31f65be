#include "tools/load/trickle.h"

#include "protocol/codec.h"
#include "protocol/packets/lobby.h"
#include "tools/load/hostile.h"

#include <sys/socket.h>
#include <unistd.h>

namespace mj::load {

using Clock = std::chrono::steady_clock;

struct Trickle::Link {
    int socket = -1;
    std::size_t sent = 0;
    FrameDecoder answers;
};

namespace {

const std::string& beat() {
    static const std::string bytes = encodeFrame(encode(HeatBeatReq{}));
    return bytes;
}

/// A turn of `byteEvery` is cut into ticks, in each of which its share of the clients sends.
constexpr auto kTick = std::chrono::milliseconds(10);

} // namespace

Trickle::Trickle(const TrickleOptions& options) : m_options(options) {
    m_links.reserve(static_cast<std::size_t>(options.clients));
    for (int index = 0; index < options.clients; ++index) {
        const int socket = connectTo(options.gateHost, options.gatePort);
        if (socket < 0) continue;
        if (!signIn(socket, options.devicePrefix + "-" + std::to_string(index))) {
            close(socket);
            continue;
        }
        // What signing in left to read is read as the trickle goes.
        m_links.push_back({.socket = socket});
    }
    m_report.signedIn = static_cast<int>(m_links.size());
    m_thread = std::thread([this] { run(); });
}

Trickle::~Trickle() {
    stop();
}

TrickleReport Trickle::stop() {
    m_stopping = true;
    if (m_thread.joinable()) m_thread.join();
    for (Link& link : m_links) {
        if (link.socket >= 0) close(std::exchange(link.socket, -1));
    }
    return m_report;
}

void Trickle::run() {
    const auto ticks = static_cast<std::size_t>(std::max<long>(1, m_options.byteEvery / kTick));
    const std::size_t count = m_links.size();
    const auto start = Clock::now();
    for (std::size_t tick = 0; !m_stopping; ++tick) {
        const std::size_t turn = tick % ticks;
        for (std::size_t index = turn * count / ticks; index < (turn + 1) * count / ticks; ++index) {
            Link& link = m_links[index];
            if (link.socket >= 0 && !tend(link)) {
                close(std::exchange(link.socket, -1));
                ++m_report.cut;
            }
        }
        std::this_thread::sleep_until(start + kTick * (tick + 1));
    }
}

bool Trickle::tend(Link& link) {
    const char next = beat()[link.sent % beat().size()];
    if (send(link.socket, &next, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
        ++link.sent;
        ++m_report.bytesSent;
    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
        return false;
    }
    for (char incoming[4096];;) {
        const ssize_t size = recv(link.socket, incoming, sizeof incoming, MSG_DONTWAIT);
        if (size == 0) return false;
        if (size < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
        link.answers.feed({incoming, static_cast<std::size_t>(size)});
        while (const auto frame = link.answers.next()) {
            if (frame->command == HeatBeatRsp::command) ++m_report.beatsAnswered;
        }
    }
}

} // namespace mj::load
