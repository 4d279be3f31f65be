// Turns a packet record into the body of an outgoing frame. The connection asks its writers in turn.
#pragma once

#include "protocol/packet_set.h"

namespace mj {

class SocketWriter {
public:
    virtual ~SocketWriter() = default;

    /// The frame, or nothing when this writer does not know the record.
    virtual std::optional<Frame> writePacket(const Packet& packet) = 0;
};

/// A writer of one set of packets, such as `clientPackets()`.
class PacketSetWriter final : public SocketWriter {
public:
    explicit PacketSetWriter(const PacketSet& packets) : m_packets(packets) {}

    std::optional<Frame> writePacket(const Packet& packet) override;

private:
    const PacketSet& m_packets;
};

} // namespace mj
