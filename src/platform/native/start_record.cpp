/*
 * Converts between the start record and its JSON object. Two tables pair each key with a pointer
 * to its member, and both `read` and `toJson` walk them, so a plain field is added by one row and
 * a larger count. `appname` stands outside the tables because it has three states.
 */
#include "platform/native/start_record.h"

#include <array>
#include <string_view>
#include <utility>

namespace mj {
namespace {

// The count must match the rows: too small doesn't compile, and too large leaves a row with an
// empty key and a null member pointer, which both loops would follow.
constexpr std::array<std::pair<std::string_view, int StartRecord::*>, 13> kNumbers{{
    {"currPlatform", &StartRecord::currPlatform},
    {"version_code", &StartRecord::versionCode},
    {"api", &StartRecord::api},
    {"isSdCard", &StartRecord::isSdCard},
    {"simType", &StartRecord::simType},
    {"propCanUse", &StartRecord::propCanUse},
    {"faceCanUse", &StartRecord::faceCanUse},
    {"gdmjCanUse", &StartRecord::gdmjCanUse},
    {"shmjCanUse", &StartRecord::shmjCanUse},
    {"scmjCanUse", &StartRecord::scmjCanUse},
    {"isTest", &StartRecord::isTest},
    {"isOpenMusic", &StartRecord::isOpenMusic},
    {"jailbreak", &StartRecord::jailbreak},
}};

constexpr std::array<std::pair<std::string_view, std::string StartRecord::*>, 22> kTexts{{
    {"version_name", &StartRecord::versionName},
    {"packages", &StartRecord::packages},
    {"apk_path", &StartRecord::apk_path},
    {"lib_path", &StartRecord::lib_path},
    {"files_path", &StartRecord::files_path},
    {"sd_path", &StartRecord::sd_path},
    {"lang", &StartRecord::lang},
    {"country", &StartRecord::country},
    {"device_id", &StartRecord::device_id},
    {"packageName", &StartRecord::packageName},
    {"modelName", &StartRecord::modelName},
    {"osVersion", &StartRecord::osVersion},
    {"phone", &StartRecord::phone},
    {"net", &StartRecord::net},
    {"mac", &StartRecord::mac},
    {"appid", &StartRecord::appid},
    {"appkey", &StartRecord::appkey},
    {"imsi", &StartRecord::imsi},
    {"adid", &StartRecord::adid},
    {"factoryid", &StartRecord::factoryid},
    {"APNSToken", &StartRecord::APNSToken},
    {"openudid", &StartRecord::openudid},
}};

constexpr std::string_view kAppName = "appname";

} // namespace

StartRecord StartRecord::read(const Json& record) {
    StartRecord read;
    // The field's present value is the fallback, so the defaults live in the struct alone. The
    // cast drops a fraction: 2.9 becomes 2.
    for (const auto& [key, field] : kNumbers) read.*field = static_cast<int>(record[key].asDouble(read.*field));
    for (const auto& [key, field] : kTexts)
        if (std::string text = record[key].asString(); !text.empty()) read.*field = std::move(text);
    // A missing key leaves the empty string, a key with empty text gives none, and other text is
    // the name.
    if (record.contains(kAppName)) {
        const std::string name = record[kAppName].asString();
        read.appname = name.empty() ? std::nullopt : std::optional(name);
    }
    return read;
}

// The result carries `appkey` and `APNSToken`, so it must not be logged whole.
Json StartRecord::toJson() const {
    Json record = Json::object();
    for (const auto& [key, field] : kNumbers) record.set(key, this->*field);
    for (const auto& [key, field] : kTexts) record.set(key, this->*field);
    // The reverse of `read`: none is written as "", and an empty name leaves the key out, so the
    // two stay distinct.
    if (!appname)
        record.set(kAppName, "");
    else if (!appname->empty())
        record.set(kAppName, *appname);
    return record;
}

} // namespace mj
