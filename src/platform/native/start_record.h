// What the device tells of itself and of the build when the game starts: one JSON object on the bridge, read once by
// the game's description of the device.
#pragma once

#include "base/json.h"

#include <optional>
#include <string>

namespace mj {

/// Each value starts as what a record that lacks its key means.
struct StartRecord {
    /// The channel's plug-in id, which the game turns into its edition.
    int currPlatform = 1;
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
    /// Empty when the record lacks it; none when the record names it without a name.
    std::optional<std::string> appname = std::string();
    std::string packageName;
    std::string modelName;
    std::string osVersion = "android";
    std::string phone;
    /// "wifi" on Wi-Fi.
    std::string net;
    std::string mac;
    /// The channel's id and key. The key is a secret: never logged.
    std::string appid;
    std::string appkey;
    int api = 0x10b02000;
    int isSdCard = 0;
    int simType = 1;
    std::string imsi;
    /// 0 absent, 2 downloading, 1 unpacked and usable; for the prop, face and dialect packs.
    int propCanUse = 0;
    int faceCanUse = 0;
    int gdmjCanUse = 0;
    int shmjCanUse = 0;
    int scmjCanUse = 0;
    int isTest = 0;
    int isOpenMusic = 1;
    std::string adid;
    std::string factoryid;
    /// A secret: never logged.
    std::string APNSToken;
    std::string openudid;
    int jailbreak = 0;

    /// Read leniently: a missing key, a number that is none and an empty text keep the value above.
    static StartRecord read(const Json& record);
    /// Every value under its key, so that `read` gives this record back.
    Json toJson() const;

    bool operator==(const StartRecord&) const = default;
};

} // namespace mj
