// A network inside the process. Its links carry real bytes and can be refused, cut, delayed or fed by hand.
#pragma once

#include "base/time.h"
#include "platform/tcp.h"
#include "protocol/frame.h"

#include <deque>
#include <functional>
#include <vector>

namespace mj {

class MemoryNetwork;

/// The server's end of one connection.
class MemoryLink {
public:
    std::string host;
    int port = 0;

    /// Where a server takes the client's bytes, during a poll. Without one they wait for `takeFrames`.
    std::function<void(std::string_view bytes)> onBytes;
    /// The client has closed the link, or it was cut.
    std::function<void()> onClosed;

    bool isOpen() const { return m_state == TcpState::Open && !m_serverClosed; }
    /// Bytes sent to the client that it has not read yet and still can: none once it let go of the link or it was cut.
    std::size_t unread() const;
    /// Bytes that the client sent and the server has not taken yet.
    std::size_t unsent() const;

    void send(std::string_view bytes);
    void send(const Frame& frame) { send(encodeFrame(frame)); }
    /// What the client has sent since the last call.
    std::vector<Frame> takeFrames();
    /// The client still gets what was sent before.
    void close() { m_serverClosed = true; }
    /// Both ends lose the link, and whatever was on its way or waited to be read.
    void cut();

private:
    friend class MemoryNetwork;
    class ClientEnd;

    struct Parcel {
        Millis age;
        std::string bytes;
    };

    void carry(Millis latency, const MemoryNetwork& network);
    /// Nothing more can happen on the link: it never opened, or it closed and its end has been reported.
    bool ended() const;

    std::size_t m_bytesPerRead = 0;
    TcpState m_state = TcpState::Connecting;
    bool m_serverClosed = false;
    bool m_endToReport = false;
    std::deque<Parcel> m_toClient;
    std::deque<Parcel> m_toServer;
    std::string m_atClient;
    FrameDecoder m_atServer;
};

class MemoryNetwork final : public TcpNetwork {
public:
    enum class Answer { Accept, Refuse, Ignore };

    /// What happens to attempts to connect.
    Answer answer = Answer::Accept;
    /// How long bytes are on their way, each way, by the time that `advance` is told of.
    Millis latency{};
    /// While set, no byte arrives at either end.
    bool stalled = false;
    /// The most that the client gets from one read; 0 is no limit.
    std::size_t bytesPerRead = 0;
    /// Where a server takes a new link. The link lives as long as the network.
    std::function<void(MemoryLink& link)> onAccept;
    /// Told of the bytes that arrive at either end, as they arrive: at the client's when they reach it, whether or not
    /// it has read them yet.
    std::function<void(const MemoryLink& link, bool toClient, std::string_view bytes)> onArrived;

    /// Every attempt to connect, oldest first.
    const std::vector<std::shared_ptr<MemoryLink>>& links() const { return m_links; }
    /// The newest; throws when there has been none.
    MemoryLink& link() const { return *m_links.at(m_links.size() - 1); }

    void advance(Millis elapsed);

    std::unique_ptr<TcpConnection> connect(const std::string& host, int port) override;
    void poll() override;

private:
    std::vector<std::shared_ptr<MemoryLink>> m_links;
    /// The links that have not ended, which are all that a poll or the clock has to visit. A long run makes
    /// thousands of links, and visiting every one each frame would slow it down as it goes.
    std::vector<std::shared_ptr<MemoryLink>> m_live;
};

} // namespace mj
