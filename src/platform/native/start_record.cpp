#include "platform/native/start_record.h"

namespace mj {
namespace {

// Both directions walk the fields once through this list.
template <class Record, class Visit>
void eachField(Record& record, Visit&& visit) {
    visit("currPlatform", record.currPlatform);
    visit("version_code", record.version_code);
    visit("version_name", record.version_name);
    visit("packages", record.packages);
    visit("apk_path", record.apk_path);
    visit("lib_path", record.lib_path);
    visit("files_path", record.files_path);
    visit("sd_path", record.sd_path);
    visit("lang", record.lang);
    visit("country", record.country);
    visit("device_id", record.device_id);
    visit("appname", record.appname);
    visit("packageName", record.packageName);
    visit("modelName", record.modelName);
    visit("osVersion", record.osVersion);
    visit("phone", record.phone);
    visit("net", record.net);
    visit("mac", record.mac);
    visit("appid", record.appid);
    visit("appkey", record.appkey);
    visit("api", record.api);
    visit("isSdCard", record.isSdCard);
    visit("simType", record.simType);
    visit("imsi", record.imsi);
    visit("propCanUse", record.propCanUse);
    visit("faceCanUse", record.faceCanUse);
    visit("gdmjCanUse", record.gdmjCanUse);
    visit("shmjCanUse", record.shmjCanUse);
    visit("scmjCanUse", record.scmjCanUse);
    visit("isTest", record.isTest);
    visit("isOpenMusic", record.isOpenMusic);
    visit("adid", record.adid);
    visit("factoryid", record.factoryid);
    visit("APNSToken", record.APNSToken);
    visit("openudid", record.openudid);
    visit("jailbreak", record.jailbreak);
}

} // namespace

Json StartRecord::toJson() const {
    Json record = Json::object();
    eachField(*this, [&](std::string_view name, const auto& field) { record.set(name, field); });
    return record;
}

StartRecord StartRecord::fromJson(const Json& record) {
    StartRecord read;
    eachField(read, [&](std::string_view name, auto& field) {
        const Json& value = record[name];
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>)
            field = value.asInt(field);
        else
            field = value.asString(field);
    });
    return read;
}

} // namespace mj
