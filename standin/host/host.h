// Gives a `Server` what it lacks: sockets, a clock and a file.
#pragma once

#include <cstdint>
#include <string>

namespace mj::standin {

struct HostOptions {
    int httpPort = 0;
    int gatePort = 0;
    std::string dataDirectory; ///< empty keeps nothing
    std::uint64_t seed = 0;
    int speed = 1; ///< how many times faster than real time the tables run
};

/// Prints the site's URL when ready, and serves until interrupted or terminated. Throws what keeps it from starting.
void serve(const HostOptions& options);

} // namespace mj::standin
