#include "protocol/packets/pushes.h"
#include "standin/server.h"
#include "standin/web/subjects.h"

#include <array>

namespace mj::standin {
namespace {

struct Goods {
    int id;
    int price; ///< in yuan
    Coins coins;
    const char* name;
};
constexpr std::array kGoods{Goods{1, 6, 60'000, "6万金币"},        Goods{2, 12, 130'000, "13万金币"},
                            Goods{3, 30, 350'000, "35万金币"},     Goods{4, 50, 600'000, "60万金币"},
                            Goods{5, 100, 1'300'000, "130万金币"}, Goods{6, 300, 4'200'000, "420万金币"}};

/// The stand-in takes no money: an order counts as paid a moment after it was made, as a store would tell.
constexpr Millis kPaymentTime = 3s;
constexpr int kFirstPurchase = 204;
// What the web side pushes after a purchase.
constexpr int kDeliveredAct = 1;
constexpr int kFirstPaidAct = 3;

void order(const WebCall& call) {
    const Json& param = call.params["param"];
    const auto goods = std::ranges::find(kGoods, param["id"].asInt(), &Goods::id);
    if (goods == kGoods.end()) return call.refuse("商品不存在");

    Account& account = call.account();
    const std::string number = "SO" + std::to_string(call.server.unixTime()) + std::to_string(goods->id);
    call.reply(Json::object({{"ORDER", number},
                             {"PAMOUNT", goods->price},
                             {"ITEMID", goods->id},
                             {"SITEMID", std::to_string(account.id.value)},
                             {"PCHIPS", std::to_string(goods->coins)},
                             {"notify_url", ""}}));

    Server& server = call.server;
    const UserId buyer = account.id;
    const int pmode = param["pmode"].asInt();
    server.timeline().after(server.lifetime(), kPaymentTime, [&server, buyer, goods, pmode] {
        Account& paid = *server.accounts().find(buyer);
        const bool first = !paid.hasPaid;
        paid.hasPaid = true;
        paid.money += goods->coins;
        server.push(buyer, FreshMoneyBd{buyer, Json::object({{"type", first ? kFirstPurchase : 0},
                                                             {"money", paid.money},
                                                             {"turnmoney", goods->coins},
                                                             {"coinflag", 1},
                                                             {"titleflag", 1},
                                                             {"msg", std::string("购买成功，获得") + goods->name}})});
        server.push(buyer, TramissionBd{.iInfoTb = Json::object({{"act", kDeliveredAct}, {"pmode", pmode}})});
        if (first) server.push(buyer, TramissionBd{.iInfoTb = Json::object({{"act", kFirstPaidAct}})});
    });
}

void listGoods(const WebCall& call) {
    Json list = Json::array();
    for (const Goods& goods : kGoods) {
        list.push(Json::object({{"id", goods.id},
                                {"pamount", goods.price},
                                {"pchips", goods.coins},
                                {"pcard", 0},
                                {"pcoins", 0},
                                {"pnum", 1},
                                {"psort", goods.id},
                                {"ptype", 0},
                                {"pname", goods.name},
                                {"pdesc", std::to_string(goods.price) + "元购买" + goods.name},
                                {"pimg", ""},
                                {"iden", "coins." + std::to_string(goods.id)},
                                {"idenHD", "coins.hd." + std::to_string(goods.id)}}));
    }
    call.reply(std::move(list));
}

/// The ways to pay that the desktop offers, each without a quota.
void givePayConfig(const WebCall& call) {
    constexpr std::array kAliPay{24, 8, 6};
    Json list = Json::array();
    for (const int id : kAliPay) list.push(Json::object({{"id", id}, {"limit", -1}, {"tips", 0}}));
    call.reply(std::move(list));
}

/// Which price to suggest to a player with so many coins.
void recommendPrices(const WebCall& call) {
    struct Range {
        int price;
        Coins min, max;
    };
    constexpr std::array kRanges{Range{6, 0, 30'000}, Range{12, 30'000, 100'000}, Range{30, 100'000, 500'000},
                                 Range{50, 500'000, 2'000'000}, Range{100, 2'000'000, 2'100'000'000}};
    Json list = Json::array();
    for (const Range& range : kRanges) {
        list.push(Json::object({{"price", range.price}, {"min", range.min}, {"max", range.max}}));
    }
    call.reply(Json::object({{"money", list}}));
}

/// What the shop sells, and what may be had for vouchers or a gift code. See `buyItem`.
struct Item {
    int cid;
    const char* name;
    const char* description;
    int type;  ///< 1 virtual, 2 a physical good
    int vtype; ///< paid in 1 coins, 2 vouchers, 3 a gift code
    int price;
    int stype; ///< gives 1 coins, 2 an item, 3 phone fee, 4 a physical good
};
constexpr std::array kItems{
    Item{static_cast<int>(ItemId::Trumpet), "喇叭", "在世界频道说一句话", 1, 1, 2'000, 2},
    Item{101, "5万金币", "用话费券兑换金币", 1, 2, 5, 1},
    Item{102, "10元话费", "充到绑定的手机号", 1, 2, 100, 3},
    Item{201, "麻将抱枕", "寄到您填写的地址", 2, 2, 500, 4},
    Item{static_cast<int>(ItemId::ActivationCode), "礼包码", "输入礼包码领取礼包", 1, 3, 0, 1},
};
constexpr Coins kCoinsForVouchers = 50'000;

void listItems(const WebCall& call) {
    Json list = Json::array();
    for (const Item& item : kItems) {
        list.push(Json::object({{"cid", item.cid},
                                {"desc", item.description},
                                {"icon", ""},
                                {"name", item.name},
                                {"type", item.type},
                                {"vtype", item.vtype},
                                {"value", item.price},
                                {"stype", item.stype}}));
    }
    call.reply(std::move(list));
}

Json balances(const Account& account) {
    return Json::array({Json::object({{"type", 1}, {"value", account.money}}),
                        Json::object({{"type", 2}, {"value", account.huaFee}})});
}

void buyItem(const WebCall& call) {
    Account& account = call.account();
    const Json& param = call.params["param"];
    const int cid = param["cid"].asInt();
    const int count = std::max(1, param["num"].asInt(1));
    const auto item = std::ranges::find(kItems, cid, &Item::cid);
    if (item == kItems.end()) return call.refuse("没有这种商品");

    Json data = Json::object({{"cid", cid}, {"stype", item->stype}});
    // No gift codes have been handed out.
    if (item->vtype == 3) return call.refuse("礼包码无效");

    const Coins cost = Coins{item->price} * count;
    Coins& purse = item->vtype == 1 ? account.money : account.huaFee;
    if (purse < cost) return call.refuse(item->vtype == 1 ? "金币不足，购买失败" : "话费券不足，兑换失败");
    purse -= cost;

    if (cid == static_cast<int>(ItemId::Trumpet)) {
        account.trumpets += count;
        data.set("num", account.trumpets);
    } else if (item->stype == 1) {
        data.set("addMoney", kCoinsForVouchers * count);
        account.money += kCoinsForVouchers * count;
        // The client adds them itself, to the balance that it was told of before.
        data.set("value", Json::array({Json::object({{"type", 2}, {"value", account.huaFee}})}));
        return call.reply(std::move(data), "兑换成功");
    }
    data.set("value", balances(account));
    call.reply(std::move(data), item->type == 2 ? "兑换成功，我们会尽快寄出" : "购买成功");
}

} // namespace

void addShopMethods(WebApi& api) {
    api.on("newpay#getproduct", listGoods);
    api.on("pay#payconf", givePayConfig);
    api.on("pay#checkWebPay", [](const WebCall& call) { call.reply(Json::object({{"open", 1}})); });
    api.on("pay#recommend", recommendPrices);
    api.on("newpay#createorder", order);
    api.on("pay#reportOrder", [](const WebCall& call) { call.reply(Json::object()); });
    api.on("market#getlist", listItems, WebApi::Access::Anyone);
    api.on("market#change", buyItem);
    api.on("market#getchangelog", [](const WebCall& call) { call.reply(Json::array()); });
}

} // namespace mj::standin
