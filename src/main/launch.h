// What one run of the game is started with, from the command line or from a test.
#pragma once

#include "base/time.h"
#include "main/game_host.h"
#include "model/settings/deployment.h"

namespace mj {

struct Launch {
    Deployment deployment{Deployment::kDefaultServer};
    std::string dataDirectory;
    std::uint64_t seed = 1;
    /// The wall clock in seconds; the real one when empty.
    GameHost::Clock clock{};

    /// The start value "isTest": debug texts, and a free choice of servers.
    bool testBuild() const { return deployment.startValues["isTest"].asInt() != 0; }
};

} // namespace mj
