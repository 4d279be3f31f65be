#include "model/welfare/daily_gifts.h"

#include "base/json.h"

namespace mj {

Global<SignAwardData> MySignAwardData;

void NewGiftInfo::initData(const Json& data, std::string message) {
    time = std::chrono::seconds(data["time"].asInt());
    award.set(enumFrom(data["award"].asInt(), WelfareAwardStatus::WAS_CANOT_GET));
    msg = std::move(message);
    gift.clear();
    const Json& amounts = data["gif"];
    for (const std::string& item : amounts.keys()) {
        if (const auto id = knownEnum<ItemType>(Json(item).asInt())) gift.push_back({*id, amounts[item].asInt64()});
    }
    open.set(data["open"].asInt() == 1);
}

void NewGiftInfo::clear() {
    open.reset();
    award.reset();
    gift.clear();
    time = std::chrono::days(1);
    msg.clear();
}

} // namespace mj
