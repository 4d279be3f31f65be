#include "standin/host/gate.h"

#include "standin/server.h"

#include <asio/write.hpp>
#include <fmt/format.h>

#include <algorithm>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace mj::standin {

using asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

/// How long accepting waits once the descriptors have run out: trying again at once would only fail again, and take the
/// thread from everyone else. A client waits at most this long, in the listening queue, after one goes.
constexpr auto kAcceptAgainAfter = 100ms;

bool outOfRoom(std::error_code error) {
    // Asio's errors of the system have a category of their own.
    if (error.category() != asio::system_category() && error.category() != std::system_category()) return false;
    const int value = error.value();
    return value == EMFILE || value == ENFILE || value == ENOBUFS || value == ENOMEM;
}

} // namespace

void reserveDescriptors(int most) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    const rlim_t room = std::min<rlim_t>(limit.rlim_cur, static_cast<rlim_t>(most));
    if (room < 2) return;
    const int any = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (any < 0) return;
    // A descriptor at the last place takes the table that holds it; closing it keeps the table.
    const int last = fcntl(any, F_DUPFD_CLOEXEC, static_cast<int>(room - 1));
    if (last >= 0) ::close(last);
    ::close(any);
}

Closer::Closer() : m_thread([this] { run(); }) {}

Closer::~Closer() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_waiting.notify_one();
    m_thread.join();
}

void Closer::close(int descriptor) {
    {
        const std::lock_guard lock(m_mutex);
        m_descriptors.push_back(descriptor);
    }
    m_waiting.notify_one();
}

void Closer::run() {
    std::vector<int> closing;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_waiting.wait(lock, [this] { return m_stopping || !m_descriptors.empty(); });
            if (m_descriptors.empty()) return;
            closing.swap(m_descriptors);
        }
        for (const int descriptor : closing) ::close(descriptor);
        closing.clear();
    }
}

struct Gate::Link {
    tcp::socket socket;
    std::shared_ptr<Connection> connection;
    std::string outgoing{}; ///< not empty while a write runs
};

Gate::Gate(asio::io_context& io, int port)
    : m_acceptor(io, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)}), m_acceptPause(io) {}

void Gate::open(Server& server, Turnstile turnstile) {
    m_server = &server;
    m_turnstile = std::move(turnstile);
    m_server->listChanges();
    accept();
}

void Gate::accept() {
    m_acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        if (outOfRoom(error)) return acceptLater(error);
        if (!error) {
            m_acceptPaused = false;
            socket.set_option(tcp::no_delay(true), error);
            // It is read only once it has bytes, into the gate's one buffer.
            socket.non_blocking(true, error);
            // The server's time catches up first, from which the connection's own time to sign in counts.
            m_turnstile([&] {
                auto link = std::make_shared<Link>(Link{std::move(socket), m_server->connect()});
                read(m_links.emplace(link->connection.get(), link).first->second);
            });
        }
        accept();
    });
}

void Gate::acceptLater(std::error_code error) {
    if (!std::exchange(m_acceptPaused, true))
        m_server->log(fmt::format("the gate takes no more connections for now, at {} ({}); it tries again every {} ms",
                                  m_links.size(), error.message(), kAcceptAgainAfter.count()));
    m_acceptPause.expires_after(kAcceptAgainAfter);
    m_acceptPause.async_wait([this](std::error_code cancelled) {
        if (!cancelled) accept();
    });
}

void Gate::read(const std::shared_ptr<Link>& link) {
    // A connection that waits holds no buffer of its own: thousands of idle ones would hold megabytes.
    link->socket.async_wait(tcp::socket::wait_read, [this, link](std::error_code error) {
        // The gate closed it after the server had: there is nothing to tell anyone, and a change would cost as much
        // as any other, once for each of the thousands that may go at once.
        if (error == asio::error::operation_aborted && !link->connection->alive()) return;
        m_turnstile([&] {
            std::size_t size = 0;
            if (!error) size = link->socket.read_some(asio::buffer(m_incoming), error);
            if (error == asio::error::would_block) return read(link);
            if (error) return drop(*link, error);
            m_server->receive(*link->connection, {m_incoming.data(), size});
            read(link);
        });
    });
}

void Gate::write(const std::shared_ptr<Link>& link) {
    if (link->connection->overflowed()) {
        // Its write never ends while the client reads nothing; closing ends it, and gives back what it held.
        shut(*link);
        return;
    }
    if (!link->outgoing.empty()) return;
    if (!link->socket.is_open()) {
        link->connection->takeOutput();
        return;
    }
    link->outgoing = link->connection->takeOutput();
    if (link->outgoing.empty()) {
        if (!link->connection->alive()) shut(*link);
        return;
    }
    asio::async_write(link->socket, asio::buffer(link->outgoing), [this, link](std::error_code error, std::size_t) {
        if (error && error != asio::error::operation_aborted) m_turnstile([&] { drop(*link, error); });
        // A large burst's room goes back, not only its bytes.
        std::string().swap(link->outgoing);
        // What a client that read nothing held lay in large blocks, which the allocator would otherwise keep.
        if (link->connection->overflowed()) malloc_trim(0);
        write(link);
    });
}

void Gate::drop(Link& link, std::error_code error) {
    if (link.socket.is_open()) {
        const std::size_t unsent = link.outgoing.size() + link.connection->takeOutput().size();
        if (unsent > 0 && error != asio::error::operation_aborted) {
            const Account* account = link.connection->account();
            m_server->log(fmt::format("cut a connection{} whose client went with {} KiB unsent ({})",
                                      account ? fmt::format(" of account {}", account->id.value) : "",
                                      (unsent + 1023) >> 10, error.message()));
        }
        // A write to a client that has gone may never end, and would hold the socket and its bytes for good.
        shut(link);
    }
    m_server->close(*link.connection);
}

void Gate::shut(Link& link) {
    std::error_code error;
    // What waits on it ends as cancelled, here, at once; the descriptor stays taken until the closer has closed it.
    const int descriptor = link.socket.release(error);
    if (error)
        link.socket.close(error);
    else
        m_closer.close(descriptor);
    m_links.erase(link.connection.get());
}

std::size_t Gate::flush() {
    std::size_t looked = 0;
    for (const auto& connection : m_server->takeChanged()) {
        const auto found = m_links.find(connection.get());
        if (found == m_links.end()) continue;
        // A copy: the write may let the link go.
        write(std::shared_ptr<Link>(found->second));
        ++looked;
    }
    return looked;
}

} // namespace mj::standin
