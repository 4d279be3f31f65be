#include "net/socket_processer.h"

#include <algorithm>

namespace mj {

void SocketProcesser::on(const Owner& owner, Command command, Handler handler) {
    add({std::nullopt, command, owner.life(), std::move(handler)});
}

void SocketProcesser::passThrough(Command command) {
    add({std::nullopt, command, std::nullopt, [](Packet&) {}});
}

void SocketProcesser::add(Entry entry) {
    std::erase_if(m_entries, [&](const Entry& old) { return old.type == entry.type && old.command == entry.command; });
    m_entries.push_back(std::move(entry));
}

const SocketProcesser::Entry* SocketProcesser::entryOf(const Packet& packet) const {
    const auto live = [](const Entry& entry) { return !entry.life || static_cast<bool>(*entry.life); };
    // A record's own type is the better match; the command serves a packet that has no record, or an entry that
    // takes any record of its command.
    if (packet.hasRecord()) {
        const auto byType = std::ranges::find_if(
            m_entries, [&](const Entry& entry) { return live(entry) && entry.type == std::type_index(packet.type()); });
        if (byType != m_entries.end()) return &*byType;
    }
    const auto byCommand = std::ranges::find_if(m_entries, [&](const Entry& entry) {
        return live(entry) && entry.command == packet.command() && (!entry.type || !packet.hasRecord());
    });
    return byCommand != m_entries.end() ? &*byCommand : nullptr;
}

bool SocketProcesser::maps(const Packet& packet) const {
    return entryOf(packet) != nullptr;
}

bool SocketProcesser::onReceivePacket(Packet& packet) {
    const Entry* entry = entryOf(packet);
    if (!entry) return false;
    // The handler may add entries, so it runs from a copy.
    const Handler handler = entry->handler;
    handler(packet);
    EventDispatcher::getInstance().dispatch(packet);
    return true;
}

} // namespace mj
