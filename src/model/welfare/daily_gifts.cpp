#include "model/welfare/daily_gifts.h"

#include "base/json.h"

namespace mj {

Global<SignAwardData> MySignAwardData;

void NewGiftInfo::initData(const Json& data, std::string message) {
    time = std::chrono::seconds(data["time"].asInt());
    award.set(static_cast<WelfareAwardStatus>(data["award"].asInt()));
    msg = std::move(message);
    gift.clear();
    const Json& amounts = data["gif"];
    for (const std::string& item : amounts.keys()) {
        gift.push_back({static_cast<ItemType>(Json(item).asInt()), amounts[item].asInt64()});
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
