// The game connection's framework: one engine socket, a heartbeat with an answer time-out, and ordered lists of
// readers, writers and processers that handle its traffic.
#pragma once

#include "engine/motion/timer.h"
#include "engine/socket.h"
#include "net/socket_processer.h"
#include "net/socket_reader.h"
#include "net/socket_writer.h"
#include "protocol/codec.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace mj {

/// A received frame runs, in this order: the heartbeat's answer timer ends; the readers make its record, the
/// specific ones before the common ones and the newest first in each list; the first processer that maps it
/// handles it and puts it on the bus. A packet that no processer maps is dropped. The lists do not own their
/// handlers: whoever adds one removes it before it ends.
class GameSocket : public TimerOwner {
public:
    static constexpr Millis kDefaultHeartBeatInterval = 10s;

    GameSocket();
    ~GameSocket() override;

    /// Does nothing while the connection is open.
    void openSocket(const std::string& ip, int port);
    /// Stops the heartbeat and closes at once; nothing more is heard of that connection.
    void closeSocketSync();
    bool isSocketOpen() const { return m_isSocketOpen; }

    /// Sends one packet whether or not the connection is open, and the engine drops it when it is not. A packet that
    /// no writer knows goes out with its header only.
    virtual bool sendMsg(const Packet& packet);
    template <PacketRecord P>
    bool sendMsg(P record) {
        return sendMsg(Packet(commandOf<P>(GameType{}), std::move(record)));
    }

    /// Beats come every two intervals, and a beat that nothing answers within one interval times out.
    void setHeartBeatInterval(Millis interval) { m_heartBeatInterval = interval; }
    /// Without one the heartbeat cannot start.
    void setHeartBeatCmd(std::optional<Command> command) { m_heartBeatCmd = command; }
    /// Restarts the period from now.
    void startHeartBeat();
    void stopHeartBeat();
    bool isHeartBeating() const { return static_cast<bool>(m_heartBeatAnim); }
    /// One beat now, which arms the answer timer; also used to test the connection after a pause.
    void onHeartBeat();

    // Each list keeps one entry per handler, the newest at the front. These report whether the list changed.
    bool addSocketReader(SocketReader& reader) { return addTo(m_socketReaders, reader); }
    bool removeSocketReader(SocketReader& reader) { return removeFrom(m_socketReaders, reader); }
    bool addCommonSocketReader(SocketReader& reader) { return addTo(m_commonSocketReaders, reader); }
    bool removeCommonSocketReader(SocketReader& reader) { return removeFrom(m_commonSocketReaders, reader); }
    bool addSocketWriter(SocketWriter& writer) { return addTo(m_socketWriters, writer); }
    bool removeSocketWriter(SocketWriter& writer) { return removeFrom(m_socketWriters, writer); }
    bool addCommonSocketWriter(SocketWriter& writer) { return addTo(m_commonSocketWriters, writer); }
    bool removeCommonSocketWriter(SocketWriter& writer) { return removeFrom(m_commonSocketWriters, writer); }
    /// An added processer learns its connection.
    bool addSocketProcesser(SocketProcesser& processer);
    bool removeSocketProcesser(SocketProcesser& processer) { return removeFrom(m_socketProcessers, processer); }
    bool addCommonSocketProcesser(SocketProcesser& processer);
    bool removeCommonSocketProcesser(SocketProcesser& processer) {
        return removeFrom(m_commonSocketProcessers, processer);
    }

    Socket& getSocket() { return m_socket; }

protected:
    /// The header of every packet that this connection sends.
    virtual Frame writeBegin(Command command) const;
    /// The record of a received frame, or nothing. Throws `ProtocolError`.
    std::optional<Packet> readPacket(const Frame& frame);
    virtual void onReceivePacket(Packet& packet);

    virtual void onSocketConnected() { m_isSocketOpen = true; }
    virtual void onSocketConnectFailed() { m_isSocketOpen = false; }
    virtual void onSocketClosed() { m_isSocketOpen = false; }
    /// A beat went unanswered.
    virtual void onTimeout() { m_isSocketOpen = false; }

    void setSocketOpen(bool open) { m_isSocketOpen = open; }

private:
    void onReceive(const Frame& frame);

    template <class T>
    static bool addTo(std::vector<T*>& list, T& handler);
    template <class T>
    static bool removeFrom(std::vector<T*>& list, T& handler);

    Socket m_socket;
    bool m_isSocketOpen = false;
    Millis m_heartBeatInterval = kDefaultHeartBeatInterval;
    std::optional<Command> m_heartBeatCmd;
    Handle<Timer> m_heartBeatAnim;
    Handle<Timer> m_timeOutAnim;

    std::vector<SocketReader*> m_socketReaders;
    std::vector<SocketWriter*> m_socketWriters;
    std::vector<SocketProcesser*> m_socketProcessers;
    std::vector<SocketReader*> m_commonSocketReaders;
    std::vector<SocketWriter*> m_commonSocketWriters;
    std::vector<SocketProcesser*> m_commonSocketProcessers;
};

template <class T>
bool GameSocket::addTo(std::vector<T*>& list, T& handler) {
    if (std::ranges::find(list, &handler) != list.end()) return false;
    list.insert(list.begin(), &handler);
    return true;
}

template <class T>
bool GameSocket::removeFrom(std::vector<T*>& list, T& handler) {
    return std::erase(list, &handler) > 0;
}

} // namespace mj
