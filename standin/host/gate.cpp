#include "standin/host/gate.h"

#include "standin/server.h"

#include <asio/write.hpp>

#include <malloc.h>

namespace mj::standin {

using asio::ip::tcp;

struct Gate::Link {
    tcp::socket socket;
    std::shared_ptr<Connection> connection;
    std::array<char, 4096> incoming{};
    std::string outgoing{}; ///< not empty while a write runs
};

Gate::Gate(asio::io_context& io, int port)
    : m_acceptor(io, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)}) {}

void Gate::open(Server& server, Turnstile turnstile) {
    m_server = &server;
    m_turnstile = std::move(turnstile);
    accept();
}

void Gate::accept() {
    m_acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        if (!error) {
            socket.set_option(tcp::no_delay(true), error);
            read(m_links.emplace_back(std::make_shared<Link>(Link{std::move(socket), m_server->connect()})));
        }
        accept();
    });
}

void Gate::read(const std::shared_ptr<Link>& link) {
    link->socket.async_read_some(asio::buffer(link->incoming), [this, link](std::error_code error, std::size_t size) {
        m_turnstile([&] {
            if (error) return m_server->close(*link->connection);
            m_server->receive(*link->connection, {link->incoming.data(), size});
            read(link);
        });
    });
}

void Gate::write(const std::shared_ptr<Link>& link) {
    std::error_code ignored;
    if (link->connection->overflowed()) {
        // Its write never ends while the client reads nothing; closing ends it, and gives back what it held.
        link->socket.close(ignored);
        return;
    }
    if (!link->outgoing.empty()) return;
    link->outgoing = link->connection->takeOutput();
    if (link->outgoing.empty()) {
        if (!link->connection->alive()) link->socket.close(ignored);
        return;
    }
    // A failed write needs no care of its own: the read fails as well.
    asio::async_write(link->socket, asio::buffer(link->outgoing), [this, link](std::error_code, std::size_t) {
        // A large burst's room goes back, not only its bytes.
        std::string().swap(link->outgoing);
        // What a client that read nothing held lay in large blocks, which the allocator would otherwise keep.
        if (link->connection->overflowed()) malloc_trim(0);
        write(link);
    });
}

void Gate::flush() {
    for (const auto& link : m_links) write(link);
    std::erase_if(m_links, [](const auto& link) { return !link->socket.is_open(); });
}

} // namespace mj::standin
