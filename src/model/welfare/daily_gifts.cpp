/*
 * Turns the server's offer for new players into the state that the gift's view binds to, and takes
 * it back.
 */
#include "model/welfare/daily_gifts.h"

#include "base/json.h"
#include "model/model_rows.h"

namespace mj {

Global<SignAwardData> MySignAwardData;
const bool kSignAwardDataModel = modelRow(MySignAwardData, kClearedAtLogout);

void NewGiftInfo::initData(const NewGiftOffer& offer, std::string message) {
    time = std::chrono::seconds(offer.time);
    award.set(enumFrom(offer.award, WelfareAwardStatus::WAS_CANOT_GET));
    msg = std::move(message);
    gift.clear();
    // Item ids arrive as text; one that is no known ItemType is left out, so `gift` may be shorter
    // than the offer.
    for (const auto& [item, amount] : offer.gif)
        if (const auto id = knownEnum<ItemType>(Json(item).asInt())) gift.push_back({*id, amount});
    open.set(offer.open == 1);
}

void NewGiftInfo::clear() {
    open.reset();
    award.reset();
    gift.clear();
    time = std::chrono::days(1);
    msg.clear();
}

} // namespace mj
