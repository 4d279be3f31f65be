// What one run of the game is started with, from the command line or from a test.
#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "base/time.h"
#include "main/game_host.h"
#include "model/settings/deployment.h"

namespace mj {

struct Launch {
    /// The channel's id and key of a deployment that names none.
    static Json defaultStartValues() { return Json::object({{"appid", "1110"}, {"appkey", "not known"}}); }

    Deployment deployment{Deployment::kDefaultServer};
    /// Laid over the device's start record: the edition ("currPlatform"), the channel's id and key, the build's kind
    /// ("isTest"), the sandbox ("sandbox"), and so on.
    Json startValues = defaultStartValues();
    std::string dataDirectory;
    /// The edition's id, over the one that the start record's channel names.
    std::optional<int> edition;
    std::uint64_t seed = 1;
    /// The wall clock in seconds; the real one when empty.
    GameHost::Clock clock{};
    /// The program that web pages are handed to; none when empty.
    std::string browser = "xdg-open";

    /// The start value "isTest": debug texts, and a free choice of servers.
    bool testBuild() const { return startValues["isTest"].asInt() != 0; }
};

} // namespace mj
