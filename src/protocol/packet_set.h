// The packets that one side may send, by command, for readers that learn a packet's type only from its frame.
#pragma once

#include "protocol/frame.h"
#include "protocol/game_type.h"
#include "protocol/packet.h"

#include <vector>

namespace mj {

class Wire;

class PacketSet {
public:
    struct SubCommand {
        std::size_t offset = 0; ///< of its two bytes in the body
        int value = 0;
    };

    struct Entry {
        Command command;
        std::optional<SubCommand> subCommand;
        std::type_index type;
        std::optional<Packet> (*decode)(const Frame& frame, GameType rules);
        void (*wire)(Wire& io, const Packet& packet, GameType rules);
    };

    /// Of several entries that fit a frame, the first reads it.
    PacketSet(std::string_view name, GameType rules, std::vector<Entry> entries);

    /// For log lines.
    std::string_view name() const { return m_name; }
    const std::vector<Entry>& entries() const { return m_entries; }

    /// The frame's record, which may have no fields; or nothing, which leaves the frame to the next set.
    /// Throws ProtocolError for a compressed string that is corrupt or too long.
    std::optional<Packet> decode(const Frame& frame) const;
    /// Nothing for a record that is not of this set.
    std::optional<Frame> encode(const Packet& packet) const;
    /// One line for the debug log: command, type and the fields in wire order, with every secret left out.
    std::string describe(const Packet& packet) const;

private:
    const Entry* entryOf(const Packet& packet) const;

    std::string_view m_name;
    GameType m_rules;
    std::vector<Entry> m_entries;
};

/// Everything that a client sends. No request's layout depends on the rules.
const PacketSet& clientPackets();

/// What a server sends wherever the player is: the lobby, room entry, seating, talk, friends and pushes.
/// `LogoutRoomRsp` gives no record.
const PacketSet& commonPackets();

/// What a server sends to a table of these rules; ask it before the common set. Empty for unknown rules.
/// `ObserverCardBd` gives no record.
const PacketSet& tablePackets(GameType rules);

} // namespace mj
