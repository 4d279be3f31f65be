// Stands between the stand-in and the game and spoils what the server says: packets truncated, mutated, repeated,
// held back behind later ones, sent under another command or made up, and web-API replies with fields missing or of
// the wrong type. All of it follows from one seed.
#pragma once

#include "base/random.h"
#include "protocol/game_type.h"
#include "support/memory_network.h"

#include <deque>
#include <functional>
#include <map>
#include <string>

namespace mj {

class Json;

class HostileServer {
public:
    enum class Harm { Truncate, Mutate, Repeat, Reorder, Retype, Invent, BreakReply, Oversize, Count };

    explicit HostileServer(std::uint64_t seed) : m_random(seed) {}

    /// Of each frame, the share that is harmed; a made-up one follows about as often.
    double rate = 0.3;
    /// The table packets of these rules are among those that are made up; none while empty.
    std::optional<GameType> rules;
    /// Told of each harm as it is done, for a trace of the run.
    std::function<void(std::string_view harm)> onHarm;

    /// Takes the server's bytes for the link and sends them on, spoiled or not, as `StandinPlug::relay`.
    void relay(MemoryLink& link, std::string bytes);
    /// Sends on whatever was held back.
    void flush();

    static std::string_view nameOf(Harm harm);
    /// How many frames were harmed, by kind.
    int harmed(Harm harm) const { return m_harmed[static_cast<std::size_t>(harm)]; }
    int harmed() const;

private:
    void harm(MemoryLink& link, Frame frame);
    void send(MemoryLink& link, const Frame& frame);
    /// A plausible body for a made-up packet: one seen under that command, spoiled, or random bytes.
    std::string bodyFor(Command command);
    std::string spoil(std::string body);
    Frame breakReply(Frame frame);
    Json breakValue(const Json& value, int depth);
    void count(Harm harm, Command command);

    Random m_random;
    std::map<MemoryLink*, FrameDecoder> m_decoders;
    std::map<Command, std::string> m_seen;
    std::deque<std::pair<MemoryLink*, Frame>> m_held;
    std::array<int, static_cast<std::size_t>(Harm::Count)> m_harmed{};
};

} // namespace mj
