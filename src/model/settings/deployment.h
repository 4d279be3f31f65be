// Everything that differs from one deployment to the next: hosts, channel ids and keys, and contact numbers.
#pragma once

#include "base/global.h"
#include "model/settings/pay_codes.h"
#include "protocol/game_type.h"

namespace mj {

/// Where the game's one connection goes.
struct Gate {
    std::string ip;
    int port = 0;

    bool valid() const;
    bool operator==(const Gate&) const = default;
    void json(auto& io) { io("ip", ip)("port", port); }
};

struct Endpoints {
    std::vector<Gate> gates;
    /// Base addresses of the web side, each ending in "/".
    std::vector<std::string> domains;

    /// The endpoints as a configuration or the server's list writes them.
    struct Listed {
        struct Domain {
            std::string url;
            void json(auto& io) { io("url", url); }
        };
        std::vector<Gate> hall;
        std::vector<Domain> php;
        void json(auto& io) { io("hall", hall)("php", php); }
    };

    /// Leaves out what could not be connected to.
    static Endpoints usable(const Listed& listed);
};

/// The defaults lead to this machine, or are dummies.
struct Deployment : Singleton<Deployment> {
    static constexpr std::string_view kDefaultServer = "http://127.0.0.1:8080";

    /// Serves the list of gates and the resource packs. No trailing "/".
    std::string assetHost;
    /// The built-in endpoints of each server type.
    Endpoints normal;
    Endpoints test;
    Endpoints dev;

    /// The web base of the privacy and terms pages, ending in "/".
    std::string kPhpCommonUrl;
    std::string kPhpActivityNormal;
    std::string kPHPActivityURLTest;
    std::string feedbackUrl;
    std::string weChatTokenUrl;
    /// Where the device posts a crash dump.
    std::string crashReportUrl;

    std::string hotline = "400-000-0000";
    std::string qqGroupNumber = "100000000";
    std::string qqGroupKey = "00000000000000000000000000000000";
    /// A rule set that goes first wherever one is suggested.
    std::optional<GameType> ForceSuggestGameType;
    /// The billing codes of each price, replaced whole by a configuration's list of rows.
    std::vector<PayCodeRow> PlatformPayCode = samplePayCodes();
    /// The game base's secret inside every JIDICODE. Never logged.
    std::string jidiSecret = std::string(40, '0');

    /// Every address is on `server`, a scheme and a host. Throws `std::invalid_argument` if it is no web address.
    explicit Deployment(std::string_view server = kDefaultServer);

    /// Takes what a configuration file's text names, under the names above, and keeps the rest. The device's start
    /// values ("startValues", an object) are the launcher's and are passed over. Throws `std::invalid_argument` for a
    /// text that is no JSON object, or for a setting that is unknown or unusable.
    void apply(std::string_view configuration);
};

} // namespace mj
