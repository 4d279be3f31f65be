// TCP connections that never block and never call back: the frame loop polls, and their users ask what has happened.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace mj {

enum class TcpState {
    Connecting,
    Open,
    Failed, ///< it was never open
    Closed, ///< by the peer or by an error; what arrived before can still be taken
};

/// Destroying it closes the connection.
class TcpConnection {
public:
    virtual ~TcpConnection() = default;

    virtual TcpState state() const = 0;
    /// The bytes that have arrived since the last call.
    virtual std::string receive() = 0;
    /// Dropped unless the connection is open.
    virtual void send(std::string_view bytes) = 0;
};

/// Outlives its connections.
class TcpNetwork {
public:
    virtual ~TcpNetwork() = default;

    virtual std::unique_ptr<TcpConnection> connect(const std::string& host, int port) = 0;
    /// Moves every connection on as far as it can go without waiting.
    virtual void poll() = 0;
};

std::unique_ptr<TcpNetwork> openTcpNetwork();

} // namespace mj
