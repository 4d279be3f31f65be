/*
 * Encodes a record with the packet set and logs it only once a frame results; otherwise returns
 * nothing, unlogged.
 */
#include "net/socket_writer.h"

#include "base/log.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("SocketWriter");

} // namespace

std::optional<Frame> PacketSetWriter::writePacket(const Packet& packet) {
    std::optional<Frame> frame = m_packets.encode(packet);
    if (frame) logger.printInfo("发送命令字 {} > {}", m_packets.name(), m_packets.describe(packet));
    return frame;
}

} // namespace mj
