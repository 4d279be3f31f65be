// Collects the entries of a packet set from the packets' types.
#pragma once

#include "protocol/codec.h"
#include "protocol/packet_set.h"

namespace mj {

class EntryList {
public:
    explicit EntryList(GameType rules = {}) : m_rules(rules) {}

    template <class... P>
    EntryList& add() {
        (addOne<P>(std::nullopt), ...);
        return *this;
    }

    /// Packets that share a command, told apart by a sub-command that stands `offset` bytes into the body.
    template <class... P>
    EntryList& addSubCommands(std::size_t offset) {
        (addOne<P>(PacketSet::SubCommand{offset, static_cast<int>(P::subCommand)}), ...);
        return *this;
    }

    PacketSet build(std::string_view name) { return {name, m_rules, std::move(m_entries)}; }

private:
    template <class P>
    void addOne(std::optional<PacketSet::SubCommand> subCommand) {
        m_entries.push_back({commandOf<P>(m_rules), subCommand, typeid(P), &decodeRecord<P>, &wireRecord<P>});
    }

    template <class P>
    static std::optional<Packet> decodeRecord(const Frame& frame, GameType rules) {
        P record = decode<P>(frame.body, rules);
        if constexpr (requires { record.isRecord(); }) {
            if (!record.isRecord()) return std::nullopt;
        }
        return Packet(frame.command, std::move(record));
    }

    template <class P>
    static void wireRecord(Wire& io, const Packet& packet, GameType rules) {
        P copy = *packet.as<P>();
        wirePacket(io, copy, rules);
    }

    GameType m_rules;
    std::vector<PacketSet::Entry> m_entries;
};

} // namespace mj
