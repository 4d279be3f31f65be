// The first-purchase pack, the amounts to recommend, the item catalogue, buying and exchanging items, and the records
// of exchanges.
#include "app/app.h"
#include "app/replies/reply_families.h"
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/economy/item_data.h"
#include "model/economy/shop_data.h"
#include "model/player/user_data.h"

namespace mj::replies {
namespace {

using enum WebCommand;

/// A text that holds no number counts as absent.
double numberOr(const Json& value, double fallback) {
    return value.toDouble().value_or(fallback);
}

void onFirstPayBagResponse(const Json& reply) {
    if (!App::checkResponseOk(reply)) return;
    const Json& data = reply["data"];
    FirstPayBag& bag = *MyFirstPayBagData;
    bag.open = data["open"].asInt() == 1;
    bag.title = data["title"].asString();
    bag.money = static_cast<Coins>(numberOr(data["money"], 0));
    bag.gif = static_cast<Coins>(numberOr(data["gif"], 0));
    bag.award = static_cast<int>(numberOr(data["award"], FirstPayBag::kAwardDone));
    bag.rmb = numberOr(data["rmb"], 0);
    bag.btn = data["btn"].asString("购 买");
    bag.init = true;
    publish(FIRST_PAY_BAG_PHP_REQUEST, reply);
}

void onPayRecommendResponse(const Json& reply) {
    if (!App::checkResponseOk(reply)) return;
    MoneyRecommendData& bands = *MyMoneyRecommendData;
    for (const Json& band : reply["data"]["money"].items()) {
        bands.add({.price = band["price"].asDouble(), .min = band["min"].asInt64(), .max = band["max"].asInt64()});
    }
    bands.init.set(true);
}

std::shared_ptr<Item> itemOf(const Json& entry) {
    auto item = std::make_shared<Item>();
    item->id = entry["cid"].asInt();
    item->desc = entry["desc"].asString();
    item->setHeadUrl(entry["icon"].asString());
    item->name = entry["name"].asString();
    item->type = enumFrom(entry["type"].asInt(1), ItemTypeVR::VType);
    item->vtype = enumFrom(entry["vtype"].asInt(1), ItemCost::Money);
    item->price = entry["value"].asInt64();
    item->stype = enumFrom(entry["stype"].asInt(), ItemDelivery::None);
    return item;
}

void onItemListResponse(const Json& reply) {
    if (!succeeded(reply)) return;
    ItemConfig->clear();
    ExchangeItemConfig->clear();
    for (const Json& entry : reply["data"].items()) {
        ItemData& list =
            entry["vtype"].asInt() == static_cast<int>(ItemCost::HuaFee) ? *ExchangeItemConfig : *ItemConfig;
        list.add(itemOf(entry));
    }
    ItemConfig->init.set(true);
    ExchangeItemConfig->init.set(true);
}

void onBuyItemResponse(const Json& reply) {
    if (succeeded(reply)) {
        const Json& data = reply["data"];
        UserData& user = *MyUserData;
        if (data.contains("num") && data["cid"].asInt() == static_cast<int>(ItemType::Trumpet)) {
            MyPackageData->trumpetNum.set(data["num"].asInt());
        }
        for (const Json& balance : data["value"].items()) {
            const int currency = balance["type"].asInt();
            if (currency == static_cast<int>(FeeType::Money)) user.setMoney(balance["value"].asInt64());
            if (currency == static_cast<int>(FeeType::HuaFee)) user.huaFee.set(balance["value"].asInt());
        }
        if (data["stype"].asInt() == 1) user.addMoney(data["addMoney"].asInt64(), true);
        dispatch(BuyItemSucceeded{});
    }
    // A purchase that went through is not reported as failed for want of a message.
    toastMessage(reply, succeeded(reply) ? "购买成功" : "购买失败");
}

std::shared_ptr<ExchangeRec> exchangeOf(const Json& entry) {
    auto record = std::make_shared<ExchangeRec>();
    record->id = entry["cid"].asInt();
    record->gname = entry["gname"].asString();
    record->setHeadUrl(entry["img"].asString());
    record->num = entry["num"].asInt();
    record->type = enumFrom(entry["type"].asInt(1), ItemTypeVR::VType);
    record->consume = entry["consume"].asInt64();
    record->time = entry["time"].asString();
    record->status = entry["status"].asString();
    record->name = entry["name"].asString();
    record->phone = entry["phone"].asString();
    record->address = entry["address"].asString();
    return record;
}

void onExchangeItemRecRequest(const Json& reply) {
    if (succeeded(reply)) {
        ExchangeRecData& records = *MyExchangeRecData;
        records.clear();
        for (const Json& entry : reply["data"].items()) records.add(exchangeOf(entry));
        records.init.set(true);
    }
    publish(EXCHANGE_ITEM_REC_REQUEST, reply);
}

} // namespace

void addShopReplies(ReplyTable& table) {
    table[FIRST_PAY_BAG_PHP_REQUEST] = onFirstPayBagResponse;
    table[PAY_RECOMMEND_PHP_REQUEST] = onPayRecommendResponse;
    table[ITEM_LIST_PHP_REQUEST] = onItemListResponse;
    table[BUY_ITEM_PHP_REQUEST] = onBuyItemResponse;
    table[EXCHANGE_ITEM_REC_REQUEST] = onExchangeItemRecRequest;
}

} // namespace mj::replies
