/*
 * Passes a frame to the packet set for decoding and logs the resulting record, staying silent when
 * nothing was decoded.
 */
#include "net/socket_reader.h"

#include "base/log.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("SocketReader");

} // namespace

std::optional<Packet> PacketSetReader::readPacket(const Frame& frame) {
    std::optional<Packet> packet = m_packets.decode(frame);
    if (packet) logger.printInfo("{} < {}", m_packets.name(), m_packets.describe(*packet));
    return packet;
}

} // namespace mj
