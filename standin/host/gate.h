// Carries the game connections of a `Server` over TCP.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <array>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace mj::standin {

class Connection;
class Server;

/// The most descriptors that `reserveDescriptors` makes room for: 512 KiB of the kernel's.
inline constexpr int kDescriptorsReservedMost = 1 << 16;

/// Grows this process's table of descriptors to what its limit allows, at most `most`, while no other thread runs. The
/// kernel grows the table by doubling it as descriptors are taken, and once the process has threads each growth waits
/// for every processor to pass a quiescent point: up to a tenth of a second, with the game's thread stopped, at each
/// doubling, while thousands of clients connect. Grown here it grows no more.
void reserveDescriptors(int most = kDescriptorsReservedMost);

/// Closes descriptors on a thread of its own. Closing a TCP socket sends its last segment and, on loopback, runs the
/// peer's side of it too: thousands cut at once would hold the game's thread for tens of milliseconds.
class Closer {
public:
    Closer();
    /// Closes what is still waiting before it returns.
    ~Closer();
    Closer(const Closer&) = delete;
    Closer& operator=(const Closer&) = delete;

    void close(int descriptor);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_waiting;
    std::vector<int> m_descriptors;
    bool m_stopping = false;
    std::thread m_thread;
};

class Gate {
public:
    /// Runs a change to the server: catches its time up before, and sends and saves after.
    using Turnstile = std::function<void(const std::function<void()>& change)>;

    /// Listens on loopback; port 0 picks a free one. Throws std::system_error.
    Gate(asio::io_context& io, int port);

    int port() const { return m_acceptor.local_endpoint().port(); }
    void open(Server& server, Turnstile turnstile);
    /// Sends what the server has for the connections that it sent something or closed since the last flush, and ends
    /// those that it closed. Gives how many links it looked at: the others cost it nothing.
    std::size_t flush();

private:
    struct Link;

    void accept();
    /// Out of descriptors, or of the kernel's room for sockets: the clients wait in the listening queue meanwhile.
    void acceptLater(std::error_code error);
    void read(const std::shared_ptr<Link>& link);
    void write(const std::shared_ptr<Link>& link);
    /// The client has gone, or the socket failed: it is closed at once, whatever is on its way to it.
    void drop(Link& link, std::error_code error);
    /// Lets it go; its socket is closed by `m_closer`.
    void shut(Link& link);

    Closer m_closer;
    asio::ip::tcp::acceptor m_acceptor;
    asio::steady_timer m_acceptPause;
    bool m_acceptPaused = false;
    Server* m_server = nullptr;
    Turnstile m_turnstile;
    std::unordered_map<const Connection*, std::shared_ptr<Link>> m_links;
    /// What one read takes, whoever's it is.
    std::array<char, 16 << 10> m_incoming{};
};

} // namespace mj::standin
