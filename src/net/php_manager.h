// The one description of the device, the channel and the build that the server's requests carry, and the endpoints
// of the web-API commands that are sent by number.
#pragma once

#include "base/global.h"
#include "base/json.h"
#include "engine/system.h"
#include "model/constants.h"
#include "net/web_endpoints.h"
#include "platform/native/start_record.h"
#include "protocol/command.h"

#include <optional>
#include <string>
#include <string_view>

namespace mj {

/// The editions of the client, by the id the servers know them by.
enum class PlatformConfig {
    basePlatform = 1,
    telePlatform = 2,
    qiHooPlatform = 3,
    tomPlatform = 4,
    oppoPlatform = 5,
    playplusPlatform = 6,
    mobilePlatform = 7,
    egamePlatform = 8,
    woPlatform = 9,
    tclPlatform = 10,
    p2345Platform = 11,
    huaweiPlatform = 12,
    mmPlatform = 13,
    assistantPlatform = 14,
    trunkprePlatform = 15,
    sougouPlatform = 16,
    duokuPlatform = 17,
    lenovoPlatform = 18,
    anzhiPlatform = 19,
    contestPlatform = 20,
    baiduPlatform = 47,
    aoTianPlatform = 48,
    ppAssistantPlatform = 50,
    qBaoPlatform = 52,
    jiuYouPlatform = 53,
    applePlatform = 54,
    YYPlatform = 55,
    unicomPlatform = 56,
    miPlatform = 57,
};

/// The SIM operator's name: "移动", "联通", "电信", else "未知".
std::string_view operatorName(int simType);

/// Created once at start, after `GameConfig` has loaded, from the device's start record, whose `currPlatform` it holds
/// as the edition's id. A device without an id gets one of its own, kept in the dictionary "device", so that two
/// installations never share a guest account. Two endpoints for one command stop it, at start.
class PhpManager : public Singleton<PhpManager>, public StartRecord {
public:
    /// Turns the channel's plug-in id of the start record into the edition's id.
    using EditionOf = int (*)(int pluginId);

    /// `startRecord` is what the device hands over at start. A Windows build takes only the channel's id and key
    /// from it, keeps the built-in values otherwise, and is known by its machine's `guid`.
    PhpManager(
        const Json& startRecord, Platform platform, std::string_view guid = {},
        EditionOf editionOf = [](int pluginId) { return pluginId; });

    /// The edition's display name, once the editions have chosen it.
    std::string currPlatformName;
    int sid = 7;
    /// The friend room, rule set and level of an invitation link that opened the game, until it is used.
    int fid = 0;
    int gameType = 0;
    int level = 0;

    bool isTestBuild() const { return isTest != 0; }

    /// The signed-in player's way of signing in, else the last one used.
    UserType getUserType() const;
    /// {"m", "p", "api"}, or nothing for a command without an endpoint.
    std::optional<Json> getBasic(WebCommand command) const;
    /// A fresh block of the device's and the session's fields.
    Json getAPI() const;
    /// Each parameter takes the place of a block field of its name.
    static void mergeApiParams(Json& api, const Json& params);
    /// The device's fields of a login request.
    Json getLoginParam() const;
    /// One line that describes the device, for feedback and error reports.
    std::string getMachineInfo() const;
    std::optional<int> getUnicomChannelId() const;

    /// Switches the debug log and, in a release build, clears the test account's suffix and readies automatically.
    void initExtraInfo();

private:
    void ensureDeviceId();
};

} // namespace mj
