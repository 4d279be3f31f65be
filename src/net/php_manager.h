// The one description of the device, the channel and the build that the server's requests carry, and the endpoint
// of every web-API command.
#pragma once

#include "base/global.h"
#include "base/json.h"
#include "engine/system.h"
#include "model/constants.h"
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

/// "module#method", or nothing for a command that has no endpoint and cannot be sent.
std::optional<std::string_view> webEndpoint(WebCommand command);

/// The SIM operator's name: "移动", "联通", "电信", else "未知".
std::string_view operatorName(int simType);

/// Created once at start, after `GameConfig` has loaded. The start record's values are read leniently: a missing key,
/// a number that is none and an empty text give the start default. A device without an id gets one of its own, kept
/// in the dictionary "device", so that two installations never share a guest account.
class PhpManager : public Singleton<PhpManager> {
public:
    /// Turns the channel's plug-in id of the start record into the edition's id.
    using EditionOf = int (*)(int pluginId);

    /// `startRecord` is what the device hands over at start. A Windows build takes only the channel's id and key
    /// from it, keeps the built-in values otherwise, and is known by its machine's `guid`.
    PhpManager(
        const Json& startRecord, Platform platform, std::string_view guid = {},
        EditionOf editionOf = [](int pluginId) { return pluginId; });

    int currPlatform = static_cast<int>(PlatformConfig::basePlatform);
    /// The edition's display name, once the editions have chosen it.
    std::string currPlatformName;
    int versionCode = 160;
    std::string versionName = "1.6.0";
    std::string packages;
    std::string apk_path;
    std::string lib_path;
    std::string files_path;
    std::string sd_path;
    std::string lang;
    std::string country;
    std::string device_id;
    std::optional<std::string> appname;
    std::string packageName;
    std::string modelName = "4.1.1";
    std::string osVersion;
    std::string phone;
    /// "wifi" on Wi-Fi.
    std::string net = "2G";
    std::string mac = "123mac";
    /// The channel's id and key. The key is a secret: never logged.
    std::string appid = "1110";
    std::string appkey = "not known";
    int api = 0x10b04000;
    int sid = 7;
    int isSdCard = 0;
    int simType = 1;
    std::string imsi;
    /// 0 absent, 2 downloading, 1 unpacked and usable; for the prop, face and dialect packs.
    int propCanUse = 1;
    int faceCanUse = 1;
    int gdmjCanUse = 1;
    int shmjCanUse = 1;
    int scmjCanUse = 1;
    int isTest = 1;
    int isOpenMusic = 1;
    std::string adid;
    std::string factoryid;
    /// A secret: never logged.
    std::string APNSToken;
    std::string openudid;
    int jailbreak = 0;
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
    void readStartRecord(const Json& record, EditionOf editionOf);
    void ensureDeviceId();
};

} // namespace mj
