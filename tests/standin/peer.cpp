/*
 * Reads arrived bytes into packets whenever the list is asked for; an unfinished frame waits in
 * the decoder for the next read.
 */
#include "standin/peer.h"

#include "protocol/packet_set.h"
#include "protocol/packets/web_tunnel.h"

namespace mj::standin {

void Peer::request(const std::string& module, const std::string& method, const Json& params) {
    send(PhpRequest{WebCommand::NOTICE_PHP_REQUEST, Json::object({{"m", module}, {"p", method}, {"api", params}})});
}

const std::vector<Packet>& Peer::packets() {
    m_decoder.feed(m_read());
    while (const auto frame = m_decoder.next()) {
        auto packet = tablePackets(rules).decode(*frame);
        if (!packet) packet = commonPackets().decode(*frame);
        // A frame that neither set can decode is still listed, by its command alone.
        m_packets.push_back(packet.value_or(Packet(frame->command)));
    }
    return m_packets;
}

void Peer::forget() {
    // Reads first, so that what has already arrived is dropped too.
    packets();
    m_packets.clear();
}

std::vector<Command> Peer::commands() {
    std::vector<Command> list;
    for (const Packet& packet : packets()) list.push_back(packet.command());
    return list;
}

} // namespace mj::standin
