// The coin packs, the first-purchase pack, the amounts to recommend, the item catalogue, buying and exchanging items,
// and the records of exchanges.
#include "app/native/native_event.h"
#include "app/replies/reply_families.h"
#include "app/replies/reply_messages.h"
#include "base/enum_from.h"
#include "base/saturating.h"
#include "engine/event_dispatcher.h"
#include "engine/system.h"
#include "model/economy/item_data.h"
#include "model/economy/shop_data.h"
#include "model/player/user_data.h"

namespace mj::replies {
namespace {

using enum WebCommand;

// The award starts as kAwardDone, so an answer that brings none leaves the bag marked as done
// instead of offering a reward.
struct FirstPayOffer {
    int open = 0;
    std::string title;
    double money = 0;
    double gif = 0;
    double award = FirstPayBag::kAwardDone;
    double rmb = 0;
    std::string btn = "购 买";
    void json(auto& io) {
        io("open", open)("title", title)("money", money)("gif", gif)("award", award)("rmb", rmb)("btn", btn);
    }
};

// A refused answer returns before the bag is touched, so the offer from an earlier answer stays as
// it was.
void onFirstPayBagResponse(const WebAnswer<FirstPayOffer>& reply) {
    if (!reply.ok()) return;
    const FirstPayOffer& data = reply.data;
    FirstPayBag& bag = *MyFirstPayBagData;
    // Just the number 1 opens the bag; 0, 2 or a missing field all leave it closed.
    bag.open = data.open == 1;
    bag.title = data.title;
    bag.money = static_cast<Coins>(data.money);
    bag.gif = static_cast<Coins>(data.gif);
    bag.award = static_cast<int>(data.award);
    // fromYuan gives an optional. An amount it cannot turn into a price becomes a zero Fen, so the
    // price of an earlier offer does not linger beside the new title.
    bag.rmb = Fen::fromYuan(data.rmb).value_or(Fen{});
    bag.btn = data.btn;
    // The flag is raised after the fields and before the event, so a listener of FirstPayBagLoaded
    // finds the bag filled and marked as loaded.
    bag.init = true;
    dispatch(FirstPayBagLoaded{});
}

struct PriceBand {
    double price = 0;
    Coins min = 0;
    Coins max = 0;
    void json(auto& io) { io("price", price)("min", min)("max", max); }
};

struct PriceBands {
    std::vector<PriceBand> money;
    void json(auto& io) { io("money", money); }
};

// Turns the bands of the answer into recommendations one by one. A band whose price cannot be
// converted is dropped alone, and the others are still added.
void onPayRecommendResponse(const WebAnswer<PriceBands>& reply) {
    if (!reply.ok()) return;
    MoneyRecommendData& bands = *MyMoneyRecommendData;
    for (const PriceBand& band : reply.data.money) {
        // A band without a price could offer nothing.
        if (const auto price = Fen::fromYuan(band.price))
            bands.add(MoneyRecommend{.price = *price, .min = band.min, .max = band.max});
    }
    // Raised after the loop, so whoever watches the flag finds the bands in place. It is also
    // raised when no band was usable, which tells "answered" from "still waiting".
    bands.init.set(true);
}

struct GoodsEntry {
    int id = 0;
    // Optional, so that a missing price can be told from a price of 0. onPayResponse skips the
    // entry when it is absent.
    std::optional<double> pamount;
    int pcard = 0;
    Coins pchips = 0;
    int pcoins = 0;
    std::string pdesc;
    std::string pimg;
    std::string pname;
    int pnum = 0;
    int psort = 0;
    int ptype = 0;
    std::string iden;
    std::string idenHD;
    void json(auto& io) {
        io("id", id)("pamount", pamount)("pcard", pcard)("pchips", pchips)("pcoins", pcoins)("pdesc", pdesc)(
            "pimg", pimg)("pname", pname)("pnum", pnum)("psort", psort)("ptype", ptype)("iden", iden)("idenHD", idenHD);
    }
};

// The packs are gathered in a local list and handed to MyPayData in one step, so a refused answer
// leaves the old packs standing and no half-filled list is seen.
void onPayResponse(const WebAnswer<std::vector<GoodsEntry>>& reply) {
    if (!reply.ok()) return;
    std::vector<Shop> packs;
    for (const GoodsEntry& entry : reply.data) {
        // Goods without a price that can be paid are not offered.
        const auto price = entry.pamount ? Fen::fromYuan(*entry.pamount) : std::nullopt;
        if (!price) continue;
        // Designated initialisers must follow the order in which Shop declares its members, which
        // is why the fields are not in the order of GoodsEntry.
        packs.push_back({.id = entry.id,
                         .pamount = *price,
                         .pchips = entry.pchips,
                         .pname = entry.pname,
                         .pdesc = entry.pdesc,
                         .ptype = entry.ptype,
                         .iden = entry.iden,
                         .idenHD = entry.idenHD,
                         .pcard = entry.pcard,
                         .pcoins = entry.pcoins,
                         .pnum = entry.pnum,
                         .psort = entry.psort,
                         .pimg = entry.pimg});
    }
    // The phone's store sells by its own product ids.
    if (System::getPlatform() == kPlatformIOS && !packs.empty()) {
        // Builds one object keyed by the pack's id as text: a pack with id 7 is stored under "7"
        // with its iden and idenHD. Packs dropped for want of a price are not reported.
        Json idens = Json::object();
        for (const Shop& goods : packs)
            idens.set(std::to_string(goods.id), Json::object({{"iden", goods.iden}, {"idenHD", goods.idenHD}}));
        NativeEvent::getInstance().ReportGoodsIden(idens);
    }
    // The move leaves the local list in an unspecified state, so the product ids above have to be
    // collected before it.
    MyPayData->assign(std::move(packs));
    MyPayData->init.set(true);
}

struct ItemEntry {
    int cid = 0;
    std::string desc;
    std::string icon;
    std::string name;
    int type = 1;
    int vtype = 1;
    std::int64_t value = 0;
    int stype = 0;
    void json(auto& io) {
        io("cid", cid)("desc", desc)("icon", icon)("name", name)("type", type)("vtype", vtype)("value", value)("stype",
                                                                                                               stype);
    }
};

// enumFrom turns the raw numbers into enumerators; its second argument is the kind used for a
// number that matches none, so an unknown code does not cost the list an item.
std::shared_ptr<Item> itemOf(const ItemEntry& entry) {
    auto item = std::make_shared<Item>();
    item->id = entry.cid;
    item->desc = entry.desc;
    item->setHeadUrl(entry.icon);
    item->name = entry.name;
    item->type = enumFrom(entry.type, ItemTypeVR::VType);
    item->vtype = enumFrom(entry.vtype, ItemCost::Money);
    item->price = entry.value;
    item->stype = enumFrom(entry.stype, ItemDelivery::None);
    return item;
}

// One answer feeds two lists. Both are emptied first, so a list that receives no items this time
// ends up empty and does not keep old ones.
void onItemListResponse(const WebAnswer<std::vector<ItemEntry>>& reply) {
    if (!reply.succeeded()) return;
    ItemConfig->clear();
    ExchangeItemConfig->clear();
    for (const ItemEntry& entry : reply.data) {
        // The choice is made on the raw number. An unknown vtype therefore goes to ItemConfig, in
        // line with itemOf, which falls back to ItemCost::Money for it.
        ItemData& list = entry.vtype == static_cast<int>(ItemCost::HuaFee) ? *ExchangeItemConfig : *ItemConfig;
        list.add(itemOf(entry));
    }
    // Both flags are raised once the loop is over, because the entries of the two lists may come
    // mixed and neither list is complete before the end.
    ItemConfig->init.set(true);
    ExchangeItemConfig->init.set(true);
}

struct Balance {
    int type = 0;
    std::int64_t value = 0;
    void json(auto& io) { io("type", type)("value", value); }
};

// num is optional because 0 is a real count: a present 0 sets the trumpets to none, while a
// missing num leaves them alone.
struct Purchase {
    std::optional<int> num;
    int cid = 0;
    std::vector<Balance> value;
    int stype = 0;
    std::int64_t addMoney = 0;
    void json(auto& io) { io("num", num)("cid", cid)("value", value)("stype", stype)("addMoney", addMoney); }
};

// Brings the local balances in line with the answer and then announces the purchase, so listeners
// of BuyItemSucceeded read the new amounts. The toast is shown on success and on refusal.
void onBuyItemResponse(const WebAnswer<Purchase>& reply) {
    if (reply.succeeded()) {
        const Purchase& data = reply.data;
        UserData& user = *MyUserData;
        if (data.num && data.cid == static_cast<int>(ItemType::Trumpet)) MyPackageData->trumpetNum.set(*data.num);
        // These values are new totals that replace the balance, not differences. Types other than
        // Money and HuaFee are passed over.
        for (const Balance& balance : data.value) {
            if (balance.type == static_cast<int>(FeeType::Money)) user.setMoney(balance.value);
            if (balance.type == static_cast<int>(FeeType::HuaFee)) user.huaFee.set(saturatingCast<int>(balance.value));
        }
        // This is an amount to add, so it must come after the totals. With a Money total of 5000
        // and addMoney 200 the player ends at 5200; in the other order the total would wipe out
        // the 200.
        if (data.stype == 1) user.addMoney(data.addMoney, true);
        dispatch(BuyItemSucceeded{});
    }
    // A purchase that went through is not reported as failed for want of a message.
    reply.toast(reply.succeeded() ? "购买成功" : "购买失败");
}

struct ExchangeEntry {
    int cid = 0;
    std::string gname;
    std::string img;
    int num = 0;
    int type = 1;
    std::int64_t consume = 0;
    std::string time;
    std::string status;
    std::string name;
    std::string phone;
    std::string address;
    void json(auto& io) {
        io("cid", cid)("gname", gname)("img", img)("num", num)("type", type)("consume", consume)("time", time)(
            "status", status)("name", name)("phone", phone)("address", address);
    }
};

std::shared_ptr<ExchangeRec> exchangeOf(const ExchangeEntry& entry) {
    auto record = std::make_shared<ExchangeRec>();
    record->id = entry.cid;
    record->gname = entry.gname;
    record->setHeadUrl(entry.img);
    record->num = entry.num;
    record->type = enumFrom(entry.type, ItemTypeVR::VType);
    record->consume = entry.consume;
    record->time = entry.time;
    record->status = entry.status;
    record->name = entry.name;
    record->phone = entry.phone;
    record->address = entry.address;
    return record;
}

// Handles the answer with the exchange records. The new list replaces the old one as a whole, and
// an empty answer still raises init, so "no records" counts as loaded.
void onExchangeItemRecRequest(const WebAnswer<std::vector<ExchangeEntry>>& reply) {
    if (!reply.succeeded()) return;
    std::vector<std::shared_ptr<ExchangeRec>> records;
    for (const ExchangeEntry& entry : reply.data) records.push_back(exchangeOf(entry));
    MyExchangeRecData->assign(std::move(records));
    MyExchangeRecData->init.set(true);
}

} // namespace

// The handlers live in the unnamed namespace, so this function is the one way to reach them from
// outside. A new shop handler has no effect until it is tied to its command here.
void addShopReplies(ReplyTable& table) {
    table.on(NEW_PAY_PHP_REQUEST, onPayResponse);
    table.on(FIRST_PAY_BAG_PHP_REQUEST, onFirstPayBagResponse);
    table.on(PAY_RECOMMEND_PHP_REQUEST, onPayRecommendResponse);
    table.on(ITEM_LIST_PHP_REQUEST, onItemListResponse);
    table.on(BUY_ITEM_PHP_REQUEST, onBuyItemResponse);
    table.on(EXCHANGE_ITEM_REC_REQUEST, onExchangeItemRecRequest);
}

} // namespace mj::replies
