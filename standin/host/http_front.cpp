#include "standin/host/http_front.h"

#include "standin/host/request_head.h"

#include <fmt/format.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace mj::standin {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
/// What the bodies of all requests on their way, and being answered, may hold at once.
constexpr std::size_t kBodiesMost = 32 << 20;
/// Requests on their way at once; each holds at most `kHeadMost` until its head is whole. Past it the one that has been
/// on its way the longest is refused to make room, so that a crowd of requests held open, however large and however
/// soon each is opened again, never shuts out one that arrives at once.
constexpr std::size_t kArrivingMost = 4096;
/// How long a request may take to arrive whole, headers and body, from when its connection was accepted, however
/// steadily its bytes trickle in.
constexpr auto kRequestArrival = 10s;
/// Threads that answer requests once they have arrived whole; the requests on their way need none.
constexpr std::size_t kAnswering = 32;
/// Threads of their own for the answers that are long to send (`HttpFront::open`), so that clients that read them
/// slowly hold up only one another.
constexpr std::size_t kAnsweringAtLength = 8;
/// After a refusal, how long the socket is left open, its unread bytes and the rest of the request left unread: closing
/// a socket with bytes unread resets the connection, and the client would lose the answer unless it read it first.
constexpr auto kLingering = 2s;
/// Held at least this much since the allocator last gave back what was freed, and now less than `kHeldLittle`, the
/// front has it give back again.
constexpr std::size_t kHeldMuch = 1 << 20;
constexpr std::size_t kHeldLittle = 256 << 10;

std::chrono::milliseconds millis(time_t seconds, time_t micros) {
    return std::chrono::seconds(seconds) +
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::microseconds(micros));
}

std::string peerOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.ss_family != AF_INET)
        return "a client that has gone";
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    return fmt::format("{}:{}", text, ntohs(v4.sin_port));
}

const char* reasonOf(int status) {
    switch (status) {
    case 400: return "Bad Request";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 431: return "Request Header Fields Too Large";
    default: return "Service Unavailable";
    }
}

/// The path that a whole request's line names, without its query.
std::string_view pathOf(std::string_view request) {
    const std::size_t space = request.find(' ');
    if (space == std::string_view::npos) return {};
    const std::string_view target = request.substr(space + 1);
    return target.substr(0, target.find_first_of(" ?\r\n"));
}

/// A request on its way, from the connection's acceptance until the request has arrived whole or is refused.
struct Arrival {
    int socket = -1;
    Clock::time_point deadline;
    std::string bytes;
    HeadReader head;
    bool headWhole = false;
    /// Of `bytes`, counted in what all the requests on their way hold.
    std::size_t held = 0;
    /// Counted in the bodies' budget.
    std::size_t body = 0;
};

/// A request that has arrived whole, read from its bytes; the answer goes to its socket, each write within the
/// library's pause.
class ArrivedStream final : public httplib::Stream {
public:
    ArrivedStream(int socket, std::string bytes, std::chrono::milliseconds writePause)
        : m_socket(socket), m_bytes(std::move(bytes)), m_writePause(writePause) {}

    bool is_readable() const override { return m_taken < m_bytes.size(); }
    bool is_writable() const override { return writable(); }

    ssize_t read(char* bytes, size_t size) override {
        const std::size_t given = std::min(size, m_bytes.size() - m_taken);
        std::copy_n(m_bytes.data() + m_taken, given, bytes);
        m_taken += given;
        // The library has its own copy of the body.
        if (m_taken == m_bytes.size()) {
            std::string().swap(m_bytes);
            m_taken = 0;
        }
        return static_cast<ssize_t>(given);
    }

    ssize_t write(const char* bytes, size_t size) override {
        for (;;) {
            if (!writable()) return -1;
            const ssize_t sent = send(m_socket, bytes, size, MSG_NOSIGNAL);
            if (sent >= 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) return sent;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    bool writable() const {
        pollfd ready{m_socket, POLLOUT, 0};
        int found = 0;
        do found = poll(&ready, 1, static_cast<int>(m_writePause.count()));
        while (found < 0 && errno == EINTR);
        return found > 0 && !(ready.revents & (POLLERR | POLLHUP));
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

    int m_socket;
    std::string m_bytes;
    std::size_t m_taken = 0;
    std::chrono::milliseconds m_writePause;
};

/// One thread that reads every request on its way, all connections at once, and hands each to the answering threads
/// once it has arrived whole: a crowd of slow requests holds no thread, only its bytes, which are bounded. A request
/// that passes a bound or its deadline is refused and logged. The library gives it each connection that it accepts.
class Gatherer final : public httplib::TaskQueue {
public:
    using Answer = std::function<void(int socket, std::string request)>;
    using AtLength = std::function<bool(std::string_view path)>;

    Gatherer(Answer answer, std::function<void(const std::string&)> log, AtLength atLength)
        : m_answer(std::move(answer)), m_log(std::move(log)), m_atLength(std::move(atLength)),
          m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), m_thread([this] { run(); }) {}

    ~Gatherer() override { ::close(m_wake); }

    /// Runs on the library's accepting thread, which gives it the call that hands the socket to `take`.
    void enqueue(std::function<void()> take) override { take(); }

    void shutdown() override {
        m_stopping = true;
        wake();
        m_thread.join();
        m_answering.shutdown();
        m_answeringAtLength.shutdown();
        const std::lock_guard lock(m_mutex);
        for (const int socket : m_accepted) ::close(socket);
    }

    void take(int socket) {
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        {
            const std::lock_guard lock(m_mutex);
            m_accepted.push_back(socket);
            m_acceptedAt.push_back(Clock::now());
        }
        wake();
    }

    /// Called by the answering threads as well.
    void letGo(std::size_t bytes, std::size_t body) {
        m_bodies -= body;
        if (m_held.fetch_sub(bytes) - bytes < kHeldLittle && m_heldSinceTrim.exchange(0) >= kHeldMuch) {
            // What was freed lay in the heaps of several threads, which would keep it for good.
            malloc_trim(0);
        }
    }

private:
    struct Lingering {
        int socket;
        Clock::time_point until;
    };

    void wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(m_wake, &one, sizeof one);
    }

    void run() {
        std::vector<pollfd> ready;
        while (!m_stopping) {
            takeAccepted();
            ready.assign(1, {m_wake, POLLIN, 0});
            Clock::time_point next = Clock::now() + 1h;
            for (const Arrival& arrival : m_arrivals) {
                ready.push_back({arrival.socket, POLLIN, 0});
                next = std::min(next, arrival.deadline);
            }
            // What the client goes on sending waits unread, and keeps its window small.
            for (const Lingering& lingering : m_lingering) {
                ready.push_back({lingering.socket, POLLRDHUP, 0});
                next = std::min(next, lingering.until);
            }
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(
                std::max<Clock::duration>(next - Clock::now(), Clock::duration::zero()));
            if (poll(ready.data(), ready.size(), static_cast<int>(wait.count())) < 0 && errno != EINTR) break;
            std::uint64_t woken = 0;
            if (ready[0].revents & POLLIN) [[maybe_unused]]
                const auto drained = ::read(m_wake, &woken, sizeof woken);

            const auto now = Clock::now();
            std::size_t at = 1;
            std::erase_if(m_arrivals, [&](Arrival& arrival) {
                const bool readable = ready[at++].revents != 0;
                if (readable && !readFrom(arrival)) return true;
                if (arrival.socket >= 0 && now >= arrival.deadline) {
                    refuse(arrival, {408, fmt::format("it had not arrived whole within {} s",
                                                      std::chrono::seconds(kRequestArrival).count())});
                }
                return arrival.socket < 0;
            });
            // Those refused just now, at the end, were not polled yet.
            std::erase_if(m_lingering, [&](const Lingering& lingering) {
                const bool gone = at < ready.size() && ready[at++].revents != 0;
                if (!gone && now < lingering.until) return false;
                ::close(lingering.socket);
                return true;
            });
        }
        for (Arrival& arrival : m_arrivals) {
            ::close(arrival.socket);
            letGo(arrival.held, arrival.body);
        }
        for (const Lingering& lingering : m_lingering) ::close(lingering.socket);
        m_arrivals.clear();
        m_lingering.clear();
    }

    void takeAccepted() {
        const std::lock_guard lock(m_mutex);
        for (std::size_t index = 0; index < m_accepted.size(); ++index) {
            Arrival arrival;
            arrival.socket = m_accepted[index];
            arrival.deadline = m_acceptedAt[index] + kRequestArrival;
            if (m_arrivals.size() >= kArrivingMost) {
                refuse(m_arrivals.front(), {503, fmt::format("{} requests were on their way, and it had been on its "
                                                             "way the longest",
                                                             kArrivingMost)});
                m_arrivals.pop_front();
            }
            m_arrivals.push_back(std::move(arrival));
        }
        m_accepted.clear();
        m_acceptedAt.clear();
    }

    /// Reads what came; false once the arrival is done with, answered, refused or gone.
    bool readFrom(Arrival& arrival) {
        const std::size_t most = arrival.headWhole ? arrival.head.requestSize() : kHeadMost;
        std::string& bytes = arrival.bytes;
        const std::size_t had = bytes.size();
        hold(arrival, std::min(most, std::max(2 * bytes.capacity(), had + 4096)));
        bytes.resize(std::min(bytes.capacity(), most));
        ssize_t got = 0;
        do got = recv(arrival.socket, bytes.data() + had, bytes.size() - had, 0);
        while (got < 0 && errno == EINTR);
        bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (got <= 0) {
            // The client went before its request was whole.
            ::close(arrival.socket);
            letGo(arrival.held, arrival.body);
            return false;
        }
        if (!arrival.headWhole) {
            switch (arrival.head.read(bytes)) {
            case HeadReader::Progress::More: return true;
            case HeadReader::Progress::Refused: refuse(arrival, arrival.head.refusal()); return false;
            case HeadReader::Progress::Whole:
                arrival.headWhole = true;
                if (m_bodies + arrival.head.bodySize() > kBodiesMost) {
                    refuse(arrival, {503, fmt::format("the bodies on their way held {} MiB", kBodiesMost >> 20)});
                    return false;
                }
                m_bodies += arrival.body = arrival.head.bodySize();
                // Its body's room at once, rather than twice what it needs by doubling.
                hold(arrival, arrival.head.requestSize());
                break;
            }
        }
        if (bytes.size() < arrival.head.requestSize()) return true;
        // One request a connection: what follows it is not read.
        bytes.resize(arrival.head.requestSize());
        const bool atLength = m_atLength && m_atLength(pathOf(bytes));
        (atLength ? m_answeringAtLength : m_answering)
            .enqueue([this, socket = arrival.socket, request = std::move(bytes), held = arrival.held,
                      body = arrival.body]() mutable {
                m_answer(socket, std::move(request));
                letGo(held, body);
            });
        return false;
    }

    /// Gives `arrival` room for `size` bytes.
    void hold(Arrival& arrival, std::size_t size) {
        if (size <= arrival.bytes.capacity()) return;
        arrival.bytes.reserve(size);
        const std::size_t now = arrival.bytes.capacity();
        const std::size_t held = m_held += now - arrival.held;
        arrival.held = now;
        if (held > m_heldSinceTrim) m_heldSinceTrim = held;
    }

    /// Answers the refusal, logs it, and leaves the socket open until the client goes or `kLingering` passes.
    void refuse(Arrival& arrival, const Refusal& refusal) {
        const int socket = std::exchange(arrival.socket, -1);
        m_log(
            fmt::format("refused a web request from {}: {}; answered {}", peerOf(socket), refusal.why, refusal.status));
        const std::string answer = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n",
                                               refusal.status, reasonOf(refusal.status));
        // Small enough for any socket's buffer; a client that has filled its own is not waited for.
        send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::shutdown(socket, SHUT_WR);
        std::string().swap(arrival.bytes);
        letGo(std::exchange(arrival.held, 0), std::exchange(arrival.body, 0));
        m_lingering.push_back({socket, Clock::now() + kLingering});
    }

    Answer m_answer;
    std::function<void(const std::string&)> m_log;
    AtLength m_atLength;
    int m_wake;
    std::atomic<bool> m_stopping = false;
    std::atomic<std::size_t> m_held = 0;
    std::atomic<std::size_t> m_bodies = 0;
    std::atomic<std::size_t> m_heldSinceTrim = 0;
    std::mutex m_mutex;
    std::vector<int> m_accepted;
    std::vector<Clock::time_point> m_acceptedAt;
    /// In the order of their acceptance.
    std::deque<Arrival> m_arrivals;
    std::vector<Lingering> m_lingering;
    httplib::ThreadPool m_answering{kAnswering};
    httplib::ThreadPool m_answeringAtLength{kAnsweringAtLength};
    std::thread m_thread;
};

/// The library's server, but its requests arrive through a `Gatherer`, and the library's threads only answer.
class GatheringServer final : public httplib::Server {
public:
    explicit GatheringServer() {
        new_task_queue = [this] {
            m_gatherer = new Gatherer([this](int socket, std::string request) { answer(socket, std::move(request)); },
                                      m_log, m_atLength);
            return m_gatherer;
        };
    }

    /// The library lets five connections wait to be accepted and drops the next until its client tries again a
    /// second later, which a burst of them meets on a busy machine.
    void letMoreWait() { ::listen(svr_sock_, SOMAXCONN); }

    void logTo(std::function<void(const std::string&)> log) { m_log = std::move(log); }
    void answerAtLength(Gatherer::AtLength atLength) { m_atLength = std::move(atLength); }

private:
    bool process_and_close_socket(socket_t socket) override {
        m_gatherer->take(socket);
        return true;
    }

    void answer(int socket, std::string request) {
        ArrivedStream stream(socket, std::move(request), millis(write_timeout_sec_, write_timeout_usec_));
        // One request a connection, as `set_keep_alive_max_count(1)` asks.
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }

    std::function<void(const std::string&)> m_log;
    Gatherer::AtLength m_atLength;
    Gatherer* m_gatherer = nullptr;
};

} // namespace

HttpFront::HttpFront(int port) : m_http(std::make_unique<GatheringServer>()) {
    // The library's own choice would let two stand-ins share a port.
    m_http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // An idle connection would hold up the exit.
    m_http->set_keep_alive_max_count(1);
    // The gatherer bounds the body before it is read; this is the library's own check of the same.
    m_http->set_payload_max_length(kBodyMost);

    m_port = port == 0 ? m_http->bind_to_any_port(kLoopback) : m_http->bind_to_port(kLoopback, port) ? port : -1;
    if (m_port < 0) throw std::runtime_error("cannot listen on HTTP port " + std::to_string(port));
    static_cast<GatheringServer&>(*m_http).letMoreWait();
}

HttpFront::~HttpFront() {
    close();
}

std::string HttpFront::url() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(m_port);
}

void HttpFront::open(Site::Handler answer, std::function<void(const std::string&)> log, std::function<void()> onClosed,
                     std::function<bool(std::string_view path)> atLength) {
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
    static_cast<GatheringServer&>(*m_http).logTo(std::move(log));
    static_cast<GatheringServer&>(*m_http).answerAtLength(std::move(atLength));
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
