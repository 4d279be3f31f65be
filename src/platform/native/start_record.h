// What the device tells the game at start: who it is, which edition runs, and which optional packs it holds.
#pragma once

#include "base/json.h"

#include <string>

namespace mj {

/// The record of "GetInitValue", under the names of its JSON fields. Defaults are those of a fresh desktop.
struct StartRecord {
    /// The edition, in the numbering of the device's plugins.
    int currPlatform = 1;
    int version_code = 160;
    std::string version_name = "1.6.0";
    std::string packages = "mahjong";
    std::string apk_path;
    std::string lib_path;
    std::string files_path;
    std::string sd_path;
    std::string lang = "zh";
    std::string country = "CN";
    std::string device_id;
    std::string appname = "麻将";
    std::string packageName = "mahjong";
    std::string modelName = "desktop";
    std::string osVersion;
    std::string phone;
    /// "wifi", "mobile" or "none".
    std::string net = "wifi";
    std::string mac;
    std::string appid;
    std::string appkey;
    std::string api;
    int isSdCard = 0;
    /// The SIM's operator: 0 none, 1 China Mobile, 2 China Unicom, 3 China Telecom.
    int simType = 0;
    std::string imsi;
    // Whether the packs of props, chat faces and dialect voices are on the device.
    int propCanUse = 1;
    int faceCanUse = 1;
    int gdmjCanUse = 0;
    int shmjCanUse = 0;
    int scmjCanUse = 0;
    /// 1 for a test build, which logs and offers the developer tools.
    int isTest = 0;
    int isOpenMusic = 1;
    std::string adid;
    std::string factoryid;
    std::string APNSToken;
    std::string openudid;
    int jailbreak = 0;

    Json toJson() const;
    /// Reads leniently: a missing or unreadable field keeps its default.
    static StartRecord fromJson(const Json& record);
};

} // namespace mj
