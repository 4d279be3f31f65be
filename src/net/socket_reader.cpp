#include "net/socket_reader.h"

namespace mj {

std::optional<Packet> PacketSetReader::readPacket(const Frame& frame) {
    return m_packets.decode(frame);
}

} // namespace mj
