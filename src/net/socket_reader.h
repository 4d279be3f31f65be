// Turns a received frame into a packet record. The connection asks its readers in turn until one knows the frame.
#pragma once

#include "protocol/packet_set.h"

namespace mj {

class SocketReader {
public:
    virtual ~SocketReader() = default;

    /// The record, which may have no fields; or nothing, which leaves the frame to the next reader.
    /// Throws `ProtocolError` for a body that breaks a limit; the connection then closes.
    virtual std::optional<Packet> readPacket(const Frame& frame) = 0;
};

/// A reader of one set of packets: `commonPackets()` in the lobby, `tablePackets(rules)` in front of it at a table.
class PacketSetReader final : public SocketReader {
public:
    explicit PacketSetReader(const PacketSet& packets) : m_packets(packets) {}

    const PacketSet& packets() const { return m_packets; }
    std::optional<Packet> readPacket(const Frame& frame) override;

private:
    const PacketSet& m_packets;
};

} // namespace mj
