#include "net/socket_writer.h"

namespace mj {

std::optional<Frame> PacketSetWriter::writePacket(const Packet& packet) {
    return m_packets.encode(packet);
}

} // namespace mj
