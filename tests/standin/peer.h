// A scripted client: it speaks the protocol over any link and keeps what it is told.
#pragma once

#include "base/json.h"
#include "protocol/codec.h"
#include "protocol/game_type.h"
#include "protocol/packet.h"

#include <functional>

namespace mj::standin {

class Peer {
public:
    /// `read` gives the bytes that have arrived, if any.
    Peer(std::function<void(const std::string& bytes)> write, std::function<std::string()> read)
        : m_write(std::move(write)), m_read(std::move(read)) {}

    template <class P>
    void send(P request) {
        m_write(encodeFrame(encode(std::move(request))));
    }
    void request(const std::string& module, const std::string& method, const Json& params = {});

    /// Everything that has arrived since the last `forget`.
    const std::vector<Packet>& packets();
    void forget();
    std::vector<Command> commands();

    template <class P>
    std::vector<P> all() {
        std::vector<P> found;
        for (const Packet& packet : packets()) {
            if (const P* record = packet.as<P>()) found.push_back(*record);
        }
        return found;
    }
    template <class P>
    bool has() {
        return !all<P>().empty();
    }
    /// Throws if there is none.
    template <class P>
    P last() {
        const std::vector<P> found = all<P>();
        return found.at(found.size() - 1);
    }

    UserId id;
    /// Table packets are read as this rule set lays them out.
    GameType rules = GameType::GBMJ;

private:
    std::function<void(const std::string&)> m_write;
    std::function<std::string()> m_read;
    FrameDecoder m_decoder;
    std::vector<Packet> m_packets;
};

} // namespace mj::standin
