// A connection that carries frames. It reports what happens to it; what to do about that is its user's business.
#pragma once

#include "base/signal.h"
#include "platform/tcp.h"
#include "protocol/frame.h"

namespace mj {

/// Signals come from `Services::poll` only. A poll hands on every whole frame that is waiting, up to a budget of frames
/// and bytes, so that a backlog drains quickly while a flood cannot hold up a frame for long. A handler may close or
/// reopen the socket; nothing more of the old connection is then reported.
class Socket : public Owner {
public:
    /// The most that one poll hands on; at least one frame always goes, however large.
    static constexpr int kFramesPerPoll = 32;
    static constexpr std::size_t kBytesPerPoll = 256 * 1024;

    Socket();

    /// Takes the place of the connection that there is. `connected` or `connectFailed` follows.
    void open(const std::string& host, int port);
    /// At once. Nothing more is reported of that connection, neither its end nor the frames that it has queued.
    void close();
    /// Dropped unless the socket is open.
    void send(const Frame& frame);

    Signal<> connected;
    Signal<> connectFailed;
    Signal<const Frame&> received;
    /// The peer has closed the connection, it broke, or a frame was over the limit. Comes after the last good frame.
    Signal<> closed;

protected:
    void teardown() override { close(); }

private:
    void poll();
    /// Throws `ProtocolError`.
    std::optional<Frame> nextFrame();

    std::unique_ptr<TcpConnection> m_connection;
    FrameDecoder m_decoder;
    bool m_open = false;
    /// Counts the connections closed, so that a poll sees when a handler has ended the one it reads.
    std::uint64_t m_closes = 0;
};

} // namespace mj
