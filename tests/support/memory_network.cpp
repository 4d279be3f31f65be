/*
 * Moves bytes between a client's end and a server's end in parcels that age. `advance` only makes
 * parcels older; `poll` opens or fails new links, delivers parcels at least as old as `latency`,
 * and drops ended links from `m_live`. With a latency of 100 ms, a parcel aged by two steps of 60
 * ms arrives in the next poll. Callbacks to the server run inside `poll`.
 */
#include "support/memory_network.h"

#include <algorithm>
#include <utility>

namespace mj {

class MemoryLink::ClientEnd final : public TcpConnection {
public:
    explicit ClientEnd(std::shared_ptr<MemoryLink> link) : m_link(std::move(link)) {}

    ~ClientEnd() override {
        // The server hears of this in a later `carry`, and only if the link was open: `cut` has
        // raised the flag itself, and a link that never opened has no end to report.
        if (m_link->m_state == TcpState::Open) m_link->m_endToReport = true;
        m_link->m_state = TcpState::Closed;
        // No one is left to read it.
        m_link->m_toClient.clear();
        m_link->m_atClient.clear();
    }

    TcpState state() const override { return m_link->m_state; }
    std::string receive() override {
        std::string& waiting = m_link->m_atClient;
        // With a limit of 4 and 10 bytes waiting, three reads give 4, 4 and 2.
        if (m_link->m_bytesPerRead == 0 || waiting.size() <= m_link->m_bytesPerRead) return std::exchange(waiting, {});
        std::string taken = waiting.substr(0, m_link->m_bytesPerRead);
        waiting.erase(0, m_link->m_bytesPerRead);
        return taken;
    }
    void send(std::string_view bytes) override {
        if (m_link->isOpen()) m_link->m_toServer.push_back({{}, std::string(bytes)});
    }

private:
    std::shared_ptr<MemoryLink> m_link;
};

std::size_t MemoryLink::unsent() const {
    std::size_t bytes = 0;
    for (const Parcel& parcel : m_toServer) bytes += parcel.bytes.size();
    return bytes;
}

std::size_t MemoryLink::unread() const {
    std::size_t count = m_atClient.size();
    for (const Parcel& parcel : m_toClient) count += parcel.bytes.size();
    return count;
}

void MemoryLink::send(std::string_view bytes) {
    if (isOpen()) m_toClient.push_back({{}, std::string(bytes)});
}

std::vector<Frame> MemoryLink::takeFrames() {
    std::vector<Frame> frames;
    while (auto frame = m_atServer.next()) frames.push_back(std::move(*frame));
    return frames;
}

void MemoryLink::cut() {
    if (m_state != TcpState::Open) return;
    m_toClient.clear();
    m_toServer.clear();
    m_atClient.clear();
    m_state = TcpState::Closed;
    m_endToReport = true;
}

void MemoryLink::carry(Millis latency, const MemoryNetwork& network) {
    while (!m_serverClosed && !m_toServer.empty() && m_toServer.front().age >= latency) {
        // Taken off the queue before the callbacks run, since `onBytes` may lead to `cut`, which
        // clears the queue.
        const std::string bytes = std::move(m_toServer.front().bytes);
        m_toServer.pop_front();
        if (network.onArrived) network.onArrived(*this, false, bytes);
        onBytes ? onBytes(bytes) : m_atServer.feed(bytes);
    }
    for (; !m_toClient.empty() && m_toClient.front().age >= latency; m_toClient.pop_front()) {
        if (network.onArrived) network.onArrived(*this, true, m_toClient.front().bytes);
        m_atClient += m_toClient.front().bytes;
    }

    // The client sees the close only after the last parcel has reached it. No flag is raised here,
    // so this step alone does not lead to `onClosed`.
    if (m_serverClosed && m_toClient.empty()) m_state = TcpState::Closed;
    // The queue is asked first, so the flag survives while bytes are still under way and
    // `onClosed` follows the last of them.
    if (m_toServer.empty() && std::exchange(m_endToReport, false) && onClosed) onClosed();
}

bool MemoryLink::ended() const {
    return (m_state == TcpState::Closed || m_state == TcpState::Failed) && !m_endToReport;
}

void MemoryNetwork::advance(Millis elapsed) {
    for (const auto& link : m_live)
        for (auto* parcels : {&link->m_toClient, &link->m_toServer})
            for (auto& parcel : *parcels) parcel.age += elapsed;
}

std::unique_ptr<TcpConnection> MemoryNetwork::connect(const std::string& host, int port) {
    const auto& link = m_links.emplace_back(std::make_shared<MemoryLink>());
    link->host = host;
    link->port = port;
    m_live.push_back(link);
    return std::make_unique<MemoryLink::ClientEnd>(link);
}

void MemoryNetwork::poll() {
    // By index and raw pointer, because a callback may call `connect` and make `m_live` grow,
    // which would invalidate iterators; `m_links` keeps the link itself alive.
    for (std::size_t index = 0; index < m_live.size(); ++index) {
        MemoryLink* link = m_live[index].get();
        if (link->m_state == TcpState::Connecting && answer != Answer::Ignore) {
            link->m_state = answer == Answer::Accept ? TcpState::Open : TcpState::Failed;
            if (link->isOpen() && onAccept) onAccept(*link);
        }
        link->m_bytesPerRead = bytesPerRead;
        // Parcels go on aging during a stall, so the overdue ones arrive together in the first
        // poll after it.
        if (!stalled) link->carry(latency, *this);
    }
    const auto ended = std::ranges::stable_partition(m_live, [](const auto& link) { return !link->ended(); });
    for (const auto& link : ended) {
        // What the server hung on the link, such as its side of the connection, goes with it.
        link->onBytes = nullptr;
        link->onClosed = nullptr;
        link->m_toClient.clear();
        link->m_toServer.clear();
    }
    m_live.erase(ended.begin(), ended.end());
}

} // namespace mj
