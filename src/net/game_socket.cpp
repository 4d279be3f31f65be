/*
 * Carries framed packets over one engine socket and watches the connection with a heartbeat.
 * Outgoing packets pass from `sendMsg` through the writer lists into a frame. Incoming frames pass
 * through `onReceive` to the readers and then, through `onReceivePacket`, to the processers. The
 * socket's signals and the time-out share the open flag, which `openSocket` checks first. Two
 * timers work as a pair: the repeating beat arms the answer timer, and any received frame ends it.
 */
#include "net/game_socket.h"

#include "base/log.h"

#include <algorithm>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("GameSocket");

} // namespace

GameSocket::GameSocket() {
    // The lambdas call virtual handlers, so a subclass's override is the one that runs when a
    // signal comes after construction.
    m_socket.connected.connect(*this, [this] { onSocketConnected(); });
    m_socket.connectFailed.connect(*this, [this] { onSocketConnectFailed(); });
    m_socket.closed.connect(*this, [this] { onSocketClosed(); });
    m_socket.received.connect(*this, [this](const Frame& frame) { onReceive(frame); });
}

GameSocket::~GameSocket() {
    stopHeartBeat();
}

void GameSocket::openSocket(const std::string& ip, int port) {
    if (!m_isSocketOpen) m_socket.open(ip, port);
}

void GameSocket::closeSocketSync() {
    stopHeartBeat();
    m_socket.close();
    m_isSocketOpen = false;
}

bool GameSocket::sendMsg(const Packet& packet) {
    Frame frame = writeBegin(packet.command());
    const auto write = [&](const std::vector<SocketWriter*>& writers) {
        for (SocketWriter* writer : writers) {
            if (auto written = writer->writePacket(packet)) {
                // Only the body comes from the writer. The header stays the one `writeBegin` made,
                // which a subclass may override.
                frame.body = std::move(written->body);
                return true;
            }
        }
        return false;
    };
    // The writer logs what it wrote.
    if (!write(m_socketWriters) && !write(m_commonSocketWriters))
        logger.printInfo("发送命令字 ========================= {:#06x}, without a body",
                         static_cast<int>(packet.command()));
    m_socket.send(frame);
    return true;
}

Frame GameSocket::writeBegin(Command command) const {
    return Frame{.command = command};
}

void GameSocket::startHeartBeat() {
    if (!m_heartBeatCmd) return;
    stopHeartBeat();
    // With the default of 10 s a beat goes out at 20 s and times out at 30 s, before the next at
    // 40 s.
    m_heartBeatAnim = every(2 * m_heartBeatInterval, [this] { onHeartBeat(); });
}

void GameSocket::stopHeartBeat() {
    m_heartBeatAnim.destroy();
    m_timeOutAnim.destroy();
}

void GameSocket::onHeartBeat() {
    // The command can be cleared while the timer runs, and a beat then sends nothing.
    if (!m_heartBeatCmd) return;
    m_socket.send(writeBegin(*m_heartBeatCmd));
    m_timeOutAnim.destroy();
    m_timeOutAnim = after(m_heartBeatInterval, [this] {
        // Stopped before the handler is told, so an override of `onTimeout` can start the
        // heartbeat again without its timers being destroyed here.
        stopHeartBeat();
        onTimeout();
    });
}

bool GameSocket::addSocketProcesser(SocketProcesser& processer) {
    if (!addTo(m_socketProcessers, processer)) return false;
    processer.setSocketManager(this);
    return true;
}

bool GameSocket::addCommonSocketProcesser(SocketProcesser& processer) {
    if (!addTo(m_commonSocketProcessers, processer)) return false;
    processer.setSocketManager(this);
    return true;
}

std::optional<Packet> GameSocket::readPacket(const Frame& frame) {
    for (const auto* list : {&m_socketReaders, &m_commonSocketReaders}) {
        // The loop runs over a copy, so a reader may change the lists while it reads.
        for (SocketReader* reader : std::vector(*list)) {
            if (auto packet = reader->readPacket(frame)) return packet;
        }
    }
    logger.printInfo("no reader for {:#06x}", static_cast<int>(frame.command));
    return std::nullopt;
}

void GameSocket::onReceive(const Frame& frame) {
    // Whatever arrives answers the heartbeat.
    m_timeOutAnim.destroy();
    std::optional<Packet> packet;
    try {
        packet = readPacket(frame);
    } catch (const ProtocolError& error) {
        // A body that breaks a limit ends the connection like any other loss.
        logger.printInfo("closing on {:#06x}: {}", static_cast<int>(frame.command), error.what());
        stopHeartBeat();
        m_socket.close();
        // Called by hand so that a subclass learns of this loss through the same handler as any
        // other.
        onSocketClosed();
        return;
    }
    // Without a record the packet still carries its command, so processers can act on messages
    // that are header only.
    Packet received = packet ? std::move(*packet) : Packet(frame.command);
    onReceivePacket(received);
}

void GameSocket::onReceivePacket(Packet& packet) {
    for (SocketProcesser* processer : std::vector(m_socketProcessers))
        if (processer->onReceivePacket(packet)) return;
    for (SocketProcesser* processer : std::vector(m_commonSocketProcessers))
        if (processer->onReceivePacket(packet)) return;
}

} // namespace mj
