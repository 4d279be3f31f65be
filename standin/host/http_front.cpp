#include "standin/host/http_front.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>

#include <chrono>

namespace mj::standin {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestSize = 8 << 20;
/// How long a request may take to arrive whole, headers and body, however steadily its bytes trickle in.
constexpr auto kRequestArrival = 10s;
/// Connections served at once, each by a thread, so that a crowd of slow ones keeps no one else waiting while the
/// arrival limit ends them.
constexpr std::size_t kConnectionsAtOnce = 256;
/// How often a wait looks up whether the server is stopping.
constexpr auto kStopCheck = 100ms;

std::chrono::milliseconds millis(time_t seconds, time_t micros) {
    return std::chrono::seconds(seconds) +
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::microseconds(micros));
}

/// One connection's socket, whose reads end at the request's deadline as well as after the library's pause.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point deadline, std::chrono::milliseconds readPause,
                   std::chrono::milliseconds writePause, std::function<bool()> stopping)
        : m_socket(socket), m_deadline(deadline), m_readPause(readPause), m_writePause(writePause),
          m_stopping(std::move(stopping)) {}

    bool is_readable() const override { return m_taken < m_buffered.size() || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char* bytes, size_t size) override {
        if (m_taken == m_buffered.size()) {
            // The library reads a line a byte at a time.
            m_buffered.resize(4096);
            m_taken = 0;
            ssize_t got = -1;
            if (waitFor(POLLIN)) {
                do got = recv(m_socket, m_buffered.data(), m_buffered.size(), 0);
                while (got < 0 && errno == EINTR);
            }
            m_buffered.resize(static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
            if (got <= 0) return got;
        }
        const std::size_t given = std::min(size, m_buffered.size() - m_taken);
        std::copy_n(m_buffered.data() + m_taken, given, bytes);
        m_taken += given;
        return static_cast<ssize_t>(given);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!waitFor(POLLOUT)) return -1;
        ssize_t sent = 0;
        do sent = send(m_socket, bytes, size, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    /// Whether the socket is ready within the pause; for reading, also before the deadline and unless the server is
    /// stopping, while an answer on its way is finished.
    bool waitFor(short event) const {
        const bool reading = event == POLLIN;
        const auto now = Clock::now();
        const auto end = reading ? std::min(now + m_readPause, m_deadline) : now + m_writePause;
        for (auto left = end - now; left > 0s; left = end - Clock::now()) {
            if (reading && m_stopping()) return false;
            pollfd ready{m_socket, event, 0};
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::min<Clock::duration>(left, kStopCheck));
            const int found = poll(&ready, 1, static_cast<int>(wait.count()));
            if (found > 0) return true;
            if (found < 0 && errno != EINTR) return false;
        }
        return false;
    }

    void addressOf(int (*lookUp)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (lookUp(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.ss_family != AF_INET) return;
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(v4.sin_port);
    }

    socket_t m_socket;
    Clock::time_point m_deadline;
    std::chrono::milliseconds m_readPause, m_writePause;
    std::function<bool()> m_stopping;
    std::string m_buffered;
    std::size_t m_taken = 0;
};

/// The library's server, but a request that has not arrived whole `kRequestArrival` after its connection was taken
/// up is ended: the library's own read timeout applies to each read alone, so a line every few seconds would hold
/// its thread for ever.
class DeadlineServer final : public httplib::Server {
public:
    /// The library lets five connections wait to be taken up and drops the next until its client tries again a second
    /// later, which a burst of them meets on a busy machine.
    void letMoreWait() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override {
        DeadlineStream stream(socket, Clock::now() + kRequestArrival, millis(read_timeout_sec_, read_timeout_usec_),
                              millis(write_timeout_sec_, write_timeout_usec_),
                              [this] { return svr_sock_ == INVALID_SOCKET; });
        // One request a connection, as `set_keep_alive_max_count(1)` asks.
        bool closed = false;
        const bool served = process_request(stream, true, closed, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }
};

} // namespace

HttpFront::HttpFront(int port) : m_http(std::make_unique<DeadlineServer>()) {
    // The library's own choice would let two stand-ins share a port.
    m_http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // An idle connection would hold up the exit.
    m_http->set_keep_alive_max_count(1);
    m_http->set_payload_max_length(kMaxRequestSize);
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kConnectionsAtOnce); };

    m_port = port == 0 ? m_http->bind_to_any_port(kLoopback) : m_http->bind_to_port(kLoopback, port) ? port : -1;
    if (m_port < 0) throw std::runtime_error("cannot listen on HTTP port " + std::to_string(port));
    static_cast<DeadlineServer&>(*m_http).letMoreWait();
}

HttpFront::~HttpFront() {
    close();
}

std::string HttpFront::url() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(m_port);
}

void HttpFront::open(Site::Handler answer, std::function<void()> onClosed) {
    const auto handler = [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        SiteRequest asked{request.path, request.params, request.body};
        // A posted form's fields and files come apart; only files have names.
        for (const auto& [field, part] : request.files)
            (part.filename.empty() ? asked.params : asked.files).emplace(field, part.content);
        const SiteReply reply = answer(asked);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    m_http->Get(".*", handler).Post(".*", handler);
    m_thread = std::jthread([this, onClosed = std::move(onClosed)] {
        m_http->listen_after_bind();
        onClosed();
    });
    // Until then, `close` would go unheard.
    while (!m_http->is_running()) std::this_thread::yield();
}

void HttpFront::close() {
    m_http->stop();
}

} // namespace mj::standin
