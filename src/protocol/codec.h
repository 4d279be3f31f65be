// Turns a packet into a frame and back, where the caller knows the packet's type.
#pragma once

#include "protocol/frame.h"
#include "protocol/game_type.h"
#include "protocol/wire_reader.h"
#include "protocol/wire_writer.h"

namespace mj {

/// Describes any packet to `io`. `rules` matters to the table packets, whose `wire` takes it as well.
template <class P>
void wirePacket(Wire& io, P& packet, GameType rules) {
    if constexpr (requires { packet.wire(io, rules); }) {
        packet.wire(io, rules);
    } else if constexpr (!std::is_empty_v<P> || requires { packet.wire(io); }) {
        packet.wire(io);
    }
}

/// The command under which a packet travels at a table of these rules.
template <class P>
constexpr Command commandOf([[maybe_unused]] GameType rules) {
    if constexpr (requires { P::commandFor(rules); }) {
        return P::commandFor(rules);
    } else {
        return P::command;
    }
}

/// A packet that is laid out alike whatever the rules.
template <class P>
concept CommonPacket = !requires(P packet, Wire& io) {
    packet.wire(io, GameType{});
};

template <class P>
Frame encode(P packet, GameType rules) {
    WireWriter writer;
    wirePacket(writer, packet, rules);
    return {commandOf<P>(rules), writer.take()};
}

template <CommonPacket P>
Frame encode(P packet) {
    return encode(std::move(packet), GameType{});
}

template <class P>
P decode(std::string_view body, GameType rules) {
    P packet{};
    WireReader reader(body);
    wirePacket(reader, packet, rules);
    return packet;
}

template <CommonPacket P>
P decode(std::string_view body) {
    return decode<P>(body, GameType{});
}

} // namespace mj
