/*
 * Picks the entry of a table that suits a frame or a packet, and lets that entry do the conversion
 * under the set's rules. Incoming frames are matched by command and, where the entry has one, by a
 * sub-command inside the body; outgoing packets are matched by their record's type. Logging runs
 * the same `wire` description as encoding, but into a writer of readable text.
 */
#include "protocol/packet_set.h"

#include "protocol/wire_reader.h"
#include "protocol/wire_writer.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace mj {
namespace {

class WireDump final : public Wire {
public:
    const std::string& text() const { return m_text; }

private:
    std::int64_t transferNumber(Width width, std::int64_t value, int) override {
        // Bytes are mostly tiles, which read best in hex.
        m_text += width == Width::Byte && value > 9 ? fmt::format(" {:#x}", value) : fmt::format(" {}", value);
        // Handing the value back unchanged leaves the described record as it was.
        return value;
    }

    void transferText(std::string& field, TextKind kind) override {
        // Text of any other kind is masked, so it stays out of the description.
        m_text += kind == TextKind::Plain ? fmt::format(" {:?}", field) : " ***";
    }

    std::string m_text;
};

std::string nameOf(std::type_index type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string_view name = full ? full.get() : type.name();
    // Template arguments go first, since they may hold colons of their own: `mj::A<mj::B>` becomes
    // `mj::A`, then `A`. Without a colon, `npos + 1` is 0 and the whole name stays.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

bool fits(const PacketSet::Entry& entry, const Frame& frame) {
    if (entry.command != frame.command) return false;
    if (!entry.subCommand) return true;

    int value = 0;
    // The offset is clamped because `substr` throws when it starts past the end of a short body.
    WireReader(std::string_view(frame.body).substr(std::min(entry.subCommand->offset, frame.body.size())))
        .int16(value, 0);
    return value == entry.subCommand->value;
}

} // namespace

PacketSet::PacketSet(std::string_view name, GameType rules, std::vector<Entry> entries)
    : m_name(name), m_rules(rules), m_entries(std::move(entries)) {}

std::optional<Packet> PacketSet::decode(const Frame& frame) const {
    // The first fit wins, so an entry without a sub-command hides later ones with the same
    // command.
    const auto entry = std::ranges::find_if(m_entries, [&](const Entry& each) { return fits(each, frame); });
    return entry != m_entries.end() ? entry->decode(frame, m_rules) : std::nullopt;
}

std::optional<Frame> PacketSet::encode(const Packet& packet) const {
    const Entry* entry = entryOf(packet);
    if (!entry) return std::nullopt;
    WireWriter writer;
    entry->wire(writer, packet, m_rules);
    return Frame{entry->command, writer.take()};
}

std::string PacketSet::describe(const Packet& packet) const {
    const std::string command = fmt::format("{:#06x}", static_cast<int>(packet.command()));
    const Entry* entry = entryOf(packet);
    if (!entry) return command;
    WireDump dump;
    entry->wire(dump, packet, m_rules);
    return command + ' ' + nameOf(entry->type) + dump.text();
}

const PacketSet::Entry* PacketSet::entryOf(const Packet& packet) const {
    const auto entry = std::ranges::find(m_entries, packet.type(), &Entry::type);
    return entry != m_entries.end() ? &*entry : nullptr;
}

} // namespace mj
