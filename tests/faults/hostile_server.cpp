/*
 * Cuts the server's byte stream into frames and sends each on as it came or harmed in one way
 * drawn by chance, sometimes with a made-up frame behind it. Frames held back wait in one queue
 * and leave after a later send, or all at once on a flush. Bodies are remembered by command, so
 * that made-up frames can start from real ones. Every choice draws from the one generator, so a
 * draw added, dropped or moved changes all that follows for a seed.
 */
#include "faults/hostile_server.h"

#include "protocol/codec.h"
#include "protocol/packet_set.h"
#include "protocol/packets/web_tunnel.h"

#include <fmt/core.h>

#include <array>
#include <numeric>

namespace mj {

// The names stand in the order of the enum. `at` throws for `Count`, which has no name.
std::string_view HostileServer::nameOf(Harm harm) {
    constexpr std::array<std::string_view, static_cast<std::size_t>(Harm::Count)> names{
        "truncated", "mutated", "repeated", "reordered", "retyped", "invented", "broken_replies", "oversized"};
    return names.at(static_cast<std::size_t>(harm));
}

int HostileServer::harmed() const {
    return std::accumulate(m_harmed.begin(), m_harmed.end(), 0);
}

void HostileServer::relay(MemoryLink& link, std::string bytes) {
    // A long run reconnects thousands of times; the links that have gone need no decoder.
    if (!m_decoders.contains(&link))
        std::erase_if(m_decoders, [](const auto& entry) { return !entry.first->isOpen(); });
    // A read may end inside a frame, so the rest waits in the link's own decoder for the next
    // read.
    FrameDecoder& decoder = m_decoders[&link];
    decoder.feed(bytes);
    while (auto frame = decoder.next()) {
        // Kept before any harm, so that later inventions start from what the server really said;
        // the newest body replaces the last.
        m_seen[frame->command] = frame->body;
        if (m_random.chance(rate)) {
            harm(link, std::move(*frame));
        } else {
            send(link, *frame);
        }
        // Drawn apart from the harm above: at a rate of 0.3, about 9 frames in 100 are both harmed
        // and followed by a made-up one.
        if (m_random.chance(rate)) {
            // A made-up packet of a command that the game knows, so that it reaches a handler.
            const bool atTable = rules && m_random.chance(0.5);
            const auto& entries = (atTable ? tablePackets(*rules) : commonPackets()).entries();
            const Command command = m_random.pick(entries).command;
            count(Harm::Invent, command);
            send(link, {.command = command, .body = bodyFor(command)});
        }
    }
}

void HostileServer::count(Harm harm, Command command) {
    ++m_harmed[static_cast<std::size_t>(harm)];
    if (onHarm) onHarm(fmt::format("{} {:#06x}", nameOf(harm), static_cast<int>(command)));
}

// The queue is emptied first, so `send` finds nothing held and the frames leave in the order they
// were held.
void HostileServer::flush() {
    for (auto& [link, frame] : std::exchange(m_held, {})) send(*link, frame);
}

void HostileServer::harm(MemoryLink& link, Frame frame) {
    const auto harm = static_cast<Harm>(m_random.between(0, static_cast<int>(Harm::Count) - 1));
    // Counted before the switch, so a retyped frame is told under the command that the server gave
    // it.
    count(harm, frame.command);
    switch (harm) {
    case Harm::Truncate:
        // The new length may equal the old one, so a frame counted as truncated can still be
        // whole.
        frame.body.resize(static_cast<std::size_t>(m_random.between(0, static_cast<int>(frame.body.size()))));
        return send(link, frame);
    case Harm::Mutate: frame.body = spoil(std::move(frame.body)); return send(link, frame);
    // Frames held back may slip in between the two copies.
    case Harm::Repeat: send(link, frame); return send(link, frame);
    case Harm::Reorder:
        // Goes after the next frame, or later.
        m_held.emplace_back(&link, std::move(frame));
        return;
    case Harm::Retype: {
        const auto& entries = (rules && m_random.chance(0.5) ? tablePackets(*rules) : commonPackets()).entries();
        frame.command = m_random.pick(entries).command;
        return send(link, frame);
    }
    case Harm::Invent: frame.body = bodyFor(frame.command); return send(link, frame);
    case Harm::BreakReply: return send(link, breakReply(std::move(frame)));
    case Harm::Oversize: {
        // A header that promises more than a frame may hold: the game must give up the connection.
        std::string bytes = encodeFrame(frame);
        bytes[0] = '\x7f';
        // Goes past `send`, so this frame releases nothing that is held.
        link.send(bytes);
        return;
    }
    case Harm::Count: return;
    }
}

// The frame goes first, then held ones from the front until a draw fails: with two held, both
// follow one time in four. Each goes to its own link, which may be another than this one.
void HostileServer::send(MemoryLink& link, const Frame& frame) {
    link.send(frame);
    while (!m_held.empty() && m_random.chance(0.5)) {
        auto [heldLink, held] = std::move(m_held.front());
        m_held.pop_front();
        heldLink->send(held);
    }
}

std::string HostileServer::bodyFor(Command command) {
    // No chance is drawn for a command not yet seen.
    if (const auto seen = m_seen.find(command); seen != m_seen.end() && m_random.chance(0.7))
        return spoil(seen->second);
    std::string body(static_cast<std::size_t>(m_random.between(0, 48)), '\0');
    for (char& byte : body) byte = static_cast<char>(m_random.between(0, 255));
    return body;
}

// Changes one to four bytes and keeps the length. A bit flip turns 0x41 into 0x49, for example; a
// change may also write the value already there.
std::string HostileServer::spoil(std::string body) {
    if (body.empty()) return body;
    const int changes = m_random.between(1, 4);
    for (int change = 0; change < changes; ++change) {
        char& byte = m_random.pick(body);
        switch (m_random.between(0, 3)) {
        case 0: byte = static_cast<char>(m_random.between(0, 255)); break;
        case 1: byte = '\xff'; break; // a count or a length that is suddenly huge, or a negative number
        case 2: byte = '\x00'; break;
        default: byte = static_cast<char>(byte ^ (1 << m_random.between(0, 7))); break;
        }
    }
    return body;
}

Frame HostileServer::breakReply(Frame frame) {
    if (frame.command != Command::PHP_CMD_RESPONSE) {
        frame.body = spoil(std::move(frame.body));
        return frame;
    }
    auto reply = decode<PhpResponse>(frame.body);
    // Only the data is broken and the reply is encoded anew, so the damage lies in the fields and
    // not in the packet around them.
    reply.data = breakValue(reply.data, 0);
    return encode(std::move(reply));
}

// Follows one random path down and changes a single place on it: {"a":{"b":1}} may become
// {"a":{}}. Scalars and empty containers are replaced whole, and below depth 6 the walk goes no
// deeper.
Json HostileServer::breakValue(const Json& value, int depth) {
    // What stands in for a field: of another type, or gone.
    const auto replacement = [this]() -> Json {
        switch (m_random.between(0, 6)) {
        case 0: return Json();
        case 1: return Json("x");
        case 2: return Json(-1);
        case 3: return Json(1e300);
        case 4: return Json::array({Json(1), Json("a")});
        case 5: return Json::object({{"a", Json(1)}});
        default: return Json(std::string(5000, '9'));
        }
    };
    if (value.isObject() && !value.empty()) {
        Json broken = value;
        const std::string key = m_random.pick(value.keys());
        const int choice = m_random.between(0, 2);
        if (choice == 0) {
            broken.erase(key);
        } else if (choice == 1 || depth > 6) {
            broken.set(key, replacement());
        } else {
            broken.set(key, breakValue(value[key], depth + 1));
        }
        return broken;
    }
    if (value.isArray() && !value.empty()) {
        std::vector<Json> items = value.items();
        Json& item = m_random.pick(items);
        item = m_random.chance(0.5) || depth > 6 ? replacement() : breakValue(item, depth + 1);
        return Json::array(std::move(items));
    }
    return replacement();
}

} // namespace mj
