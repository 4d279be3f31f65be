/*
 * Runs each connection as a chain of Asio handlers, which are only called inside `poll`, so state
 * and buffers need no locks as long as one thread uses the network and its connections. `connect`
 * looks the host up, tries its addresses and starts the first read; from then on a finished read
 * or write starts the next, and `receive` and `send` restart a chain that has stopped. The user
 * holds a thin owner whose destruction closes the shared stream, while handlers still pending keep
 * the stream's buffers alive.
 */
#include "platform/tcp.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace mj {
namespace {

using asio::ip::tcp;

constexpr std::size_t kReadSize = 64 * 1024;
/// Reading pauses here until the bytes are taken, so a flooding peer is held back by TCP itself.
constexpr std::size_t kMaxUntaken = 1024 * 1024;

/// Shared with Asio's pending handlers, which may finish after the connection's user has let go.
class Stream : public std::enable_shared_from_this<Stream> {
public:
    explicit Stream(asio::io_context& context) : m_resolver(context), m_socket(context) {}

    TcpState state() const { return m_state; }

    // A port outside 1 to 65535 fails at once, without a lookup. The stream must already be held
    // by a shared_ptr, or `shared_from_this` throws, so this cannot move into the constructor.
    void connect(const std::string& host, int port) {
        if (port <= 0 || port > std::numeric_limits<std::uint16_t>::max()) return close();
        m_resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                 [self = shared_from_this()](std::error_code error, const auto& addresses) {
                                     // The handler of a lookup that succeeded may already be
                                     // queued when `close` cancels it, so the state is checked as
                                     // well as the error.
                                     if (error || self->m_state != TcpState::Connecting) return self->close();
                                     self->connectTo(addresses);
                                 });
    }

    std::string receive() {
        std::string bytes = std::exchange(m_received, {});
        // Comes after the bytes are taken: a reading that paused at the limit goes on only once
        // `m_received` is below it again.
        read();
        return bytes;
    }

    void send(std::string_view bytes) {
        if (m_state != TcpState::Open) return;
        m_unsent += bytes;
        write();
    }

    // May be called repeatedly, as cancelled handlers do: Failed and Closed stay as they are, and
    // the bytes in `m_received` are kept for the user.
    void close() {
        if (m_state == TcpState::Connecting) m_state = TcpState::Failed;
        if (m_state == TcpState::Open) m_state = TcpState::Closed;
        std::error_code ignored;
        m_resolver.cancel();
        m_socket.close(ignored);
    }

private:
    void connectTo(const tcp::resolver::results_type& addresses) {
        asio::async_connect(m_socket, addresses, [self = shared_from_this()](std::error_code error, const auto&) {
            if (error || self->m_state != TcpState::Connecting) return self->close();
            self->m_state = TcpState::Open;
            // Small messages go out without waiting to be joined with later ones. A failure lands
            // in `error`, which is not looked at again, so the connection stays open.
            self->m_socket.set_option(tcp::no_delay(true), error);
            self->read();
        });
    }

    void read() {
        // One read at a time, since they share `m_readBuffer`. The limit is tested before a read,
        // which may add another 64 KiB, so a little more than 1 MiB can be held.
        if (m_state != TcpState::Open || m_reading || m_received.size() >= kMaxUntaken) return;
        m_reading = true;
        m_socket.async_read_some(asio::buffer(m_readBuffer),
                                 [self = shared_from_this()](std::error_code error, std::size_t size) {
                                     self->m_reading = false;
                                     self->m_received.append(self->m_readBuffer.data(), size);
                                     error ? self->close() : self->read();
                                 });
    }

    // Asio needs the bytes of a pending write to stay where they are, so `m_writing` is left alone
    // until its handler clears it. What is sent meanwhile gathers in `m_unsent` and goes out as
    // one write afterwards.
    void write() {
        if (!m_writing.empty() || m_unsent.empty()) return;
        m_writing = std::exchange(m_unsent, {});
        asio::async_write(m_socket, asio::buffer(m_writing),
                          [self = shared_from_this()](std::error_code error, std::size_t) {
                              self->m_writing.clear();
                              // After an error the reader finds the end, once it has what the peer sent before it.
                              if (!error) self->write();
                          });
    }

    tcp::resolver m_resolver;
    tcp::socket m_socket;
    TcpState m_state = TcpState::Connecting;
    std::array<char, kReadSize> m_readBuffer{};
    bool m_reading = false;
    std::string m_received;
    std::string m_writing;
    std::string m_unsent;
};

class AsioConnection final : public TcpConnection {
public:
    explicit AsioConnection(std::shared_ptr<Stream> stream) : m_stream(std::move(stream)) {}
    ~AsioConnection() override { m_stream->close(); }

    TcpState state() const override { return m_stream->state(); }
    std::string receive() override { return m_stream->receive(); }
    void send(std::string_view bytes) override { m_stream->send(bytes); }

private:
    std::shared_ptr<Stream> m_stream;
};

class AsioNetwork final : public TcpNetwork {
public:
    std::unique_ptr<TcpConnection> connect(const std::string& host, int port) override {
        auto stream = std::make_shared<Stream>(m_context);
        stream->connect(host, port);
        return std::make_unique<AsioConnection>(std::move(stream));
    }

    void poll() override {
        // A context that has run out of work counts as stopped, and `poll` would then return
        // without running anything.
        m_context.restart();
        m_context.poll();
    }

private:
    asio::io_context m_context;
};

} // namespace

std::unique_ptr<TcpNetwork> openTcpNetwork() {
    return std::make_unique<AsioNetwork>();
}

} // namespace mj
