/*
 * Turns a TCP connection into signals and whole frames. Each `polled` of `Services` runs `poll`,
 * which first reports how connecting went and in later polls hands on frames, then the end.
 * `close` raises `m_closes`, by which a running poll notices that a handler has closed or replaced
 * its connection.
 */
#include "engine/socket.h"

#include "base/log.h"
#include "engine/services.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("Socket");

} // namespace

Socket::Socket() {
    Services::getInstance().polled.connect(*this, [this] { poll(); });
}

void Socket::open(const std::string& host, int port) {
    close();
    m_connection = Services::devices().tcp.connect(host, port);
}

void Socket::close() {
    m_connection.reset();
    // Drops a half-read frame, which would otherwise run into the next connection's bytes.
    m_decoder = {};
    m_open = false;
    ++m_closes;
}

void Socket::send(const Frame& frame) {
    if (m_open) m_connection->send(encodeFrame(frame));
}

void Socket::poll() {
    if (!m_connection || m_connection->state() == TcpState::Connecting) return;
    if (m_connection->state() == TcpState::Failed) {
        // Closed before the signal, so that a handler can call `open` at once and keep its new
        // connection.
        close();
        return connectFailed.emit();
    }
    if (!m_open) {
        m_open = true;
        return connected.emit();
    }

    const std::uint64_t reading = m_closes;
    std::size_t bytes = 0;
    for (int frames = 0; frames < kFramesPerPoll && bytes < kBytesPerPoll; ++frames) {
        std::optional<Frame> frame;
        // Matters only when no whole frame is left, so those already received still go out first.
        bool lost = m_connection->state() == TcpState::Closed;
        try {
            frame = nextFrame();
        } catch (const ProtocolError& error) {
            logger.printInfo("closing: {}", error.what());
            lost = true;
        }
        if (!frame) {
            if (lost) {
                close();
                closed.emit();
            }
            return;
        }
        bytes += kFrameHeaderSize + frame->body.size();
        received.emit(*frame);
        // After a handler's `close` the pointer is null, and after `open` it is another
        // connection.
        if (m_closes != reading) return;
    }
}

std::optional<Frame> Socket::nextFrame() {
    // More is taken only when the decoder runs dry, which bounds what a flooding peer can pile up here.
    if (auto frame = m_decoder.next()) return frame;
    m_decoder.feed(m_connection->receive());
    return m_decoder.next();
}

} // namespace mj
