// Clients that each send all but the last byte of the longest frame that the protocol allows, and then wait: what the
// stand-in holds for frames that never end, read from /proc.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

namespace CLI {
class App;
}

namespace mj::load {

struct PartialFramesOptions {
    int clients = 0;
    /// Whether each signs in as a guest first.
    bool signIn = false;
    /// How long they wait once all have sent what they send, or been cut.
    double holdSeconds = 5;
};

void addPartialFramesOptions(CLI::App& app, PartialFramesOptions& options);

struct PartialFramesReport {
    int signedIn = 0;
    int cut = 0; ///< closed by the stand-in before they went
    double sentMib = 0;
    /// Before they came, the most while they sent and waited, at the end of the wait, and once they went.
    std::optional<double> rssBeforeMib, rssMostMib, rssHeldMib, rssAfterMib;
};

/// All the clients at once: each sends the header of a frame of the longest body and all of that body but its last
/// byte, as fast as the stand-in reads, and waits; then all close. The memory after is taken once the stand-in's
/// sockets are back where they began, or 10 s on. The stand-in is `standinPid`, or none is measured for 0.
PartialFramesReport measurePartialFrames(const PartialFramesOptions& options, const std::string& gateHost, int gatePort,
                                         pid_t standinPid);
/// The same, when `options` asks for any clients, printed one "name value unit" a line.
void runPartialFrames(const PartialFramesOptions& options, const std::string& gateHost, int gatePort, pid_t standinPid);

} // namespace mj::load
