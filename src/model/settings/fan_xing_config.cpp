#include "model/settings/fan_xing_config.h"

#include "base/enum_from.h"
#include "base/json.h"
#include "engine/dict.h"
#include "model/model_rows.h"

namespace mj {
namespace {

constexpr char kDictName[] = "FanXingConfig";

} // namespace

Global<FanXingNames> MyFanXingConfig;
const bool kFanXingConfigModel = modelRow(MyFanXingConfig);

FanXingConfig FanXingConfig::load() {
    Dict dict(kDictName);
    dict.load();
    return {dict.getInt64("time"), dict.getString("jsonString")};
}

void FanXingConfig::save(Timestamp time, std::string_view jsonString) {
    Dict dict(kDictName);
    dict.load();
    dict.setInt("time", time);
    dict.setString("jsonString", jsonString);
    dict.save();
}

void FanXingNames::fill(const Table& table) {
    for (const auto& [typeKey, names] : table) {
        const auto type = knownEnum<GameType>(Json(typeKey).asInt());
        if (!type) continue;
        for (const auto& [idKey, name] : names) {
            if (const auto id = Json(idKey).toInt()) m_names[{*type, *id}] = name;
        }
    }
}

std::optional<std::string> FanXingNames::getName(GameType type, int patternId) const {
    const auto name = m_names.find({type, patternId});
    return name == m_names.end() ? std::nullopt : std::optional(name->second);
}

} // namespace mj
