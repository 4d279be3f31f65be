#include "protocol/packets/pushes.h"
#include "standin/server.h"
#include "standin/web/subjects.h"

#include <array>
#include <memory>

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

constexpr int kFirstPurchase = 204;
// What the web side pushes after a purchase.
constexpr int kDeliveredAct = 1;
constexpr int kFirstPaidAct = 3;
/// Where a store tells of a paid order, as "?order=" and its number.
constexpr std::string_view kNoticePath = "/mahjong/pay/notify";

/// Orders wait until the store says that they were paid, and are then delivered once.
class Orders {
public:
    explicit Orders(Server& server) : m_server(server) {}

    void take(const WebCall& call) {
        const Json& param = call.params["param"];
        const auto goods = std::ranges::find(kGoods, param["id"].asInt(), &Goods::id);
        if (goods == kGoods.end()) return call.refuse("商品不存在");

        const UserId buyer = call.account().id;
        const std::string number = "SO" + std::to_string(call.server.unixTime()) + "-" + std::to_string(++m_count);
        m_pending[number] = {buyer, &*goods, param["pmode"].asInt()};
        const std::string notice =
            call.server.site().addresses().webHost + std::string(kNoticePath) + "?order=" + number;
        call.reply(Json::object({{"ORDER", number},
                                 {"PAMOUNT", goods->price},
                                 {"ITEMID", goods->id},
                                 {"SITEMID", std::to_string(buyer.value)},
                                 {"PCHIPS", std::to_string(goods->coins)},
                                 {"notify_url", notice}}));
    }

    SiteReply paid(const SiteRequest& request) {
        const auto number = request.params.find("order");
        const auto order = number == request.params.end() ? m_pending.end() : m_pending.find(number->second);
        if (order == m_pending.end()) return {};
        deliver(order->second);
        m_pending.erase(order);
        return {200, "text/plain", "success"};
    }

private:
    struct Order {
        UserId buyer;
        const Goods* goods = nullptr;
        int pmode = 0;
    };

    void deliver(const Order& order) {
        Account& paid = *m_server.accounts().find(order.buyer);
        const bool first = !paid.hasPaid;
        paid.hasPaid = true;
        const int today = m_server.today();
        paid.paidOnPayDay = paid.paidOn(today) + order.goods->price;
        paid.payDay = today;
        paid.money += order.goods->coins;
        const Json change = Json::object({{"type", first ? kFirstPurchase : 0},
                                          {"money", paid.money},
                                          {"turnmoney", order.goods->coins},
                                          {"coinflag", 1},
                                          {"titleflag", 1},
                                          {"msg", std::string("购买成功，获得") + order.goods->name}});
        m_server.push(order.buyer, FreshMoneyBd{order.buyer, change});
        m_server.push(order.buyer,
                      TramissionBd{.iInfoTb = Json::object({{"act", kDeliveredAct}, {"pmode", order.pmode}})});
        if (first) m_server.push(order.buyer, TramissionBd{.iInfoTb = Json::object({{"act", kFirstPaidAct}})});
    }

    Server& m_server;
    int m_count = 0;
    std::map<std::string, Order> m_pending;
};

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

void addShopMethods(Server& server) {
    WebApi& api = server.web();
    auto orders = std::make_shared<Orders>(server);
    api.on("newpay#createorder", [orders](const WebCall& call) { orders->take(call); });
    server.site().on(std::string(kNoticePath), [orders](const SiteRequest& request) { return orders->paid(request); });
    api.on("newpay#getproduct", listGoods);
    api.on("pay#payconf", givePayConfig);
    api.on("pay#checkWebPay", [](const WebCall& call) { call.reply(Json::object({{"open", 1}})); });
    api.on("pay#recommend", recommendPrices);
    api.on("pay#reportOrder", [](const WebCall& call) { call.reply(Json::object()); });
    api.on("market#getlist", listItems, WebApi::Access::Anyone);
    api.on("market#change", buyItem);
    api.on("market#getchangelog", [](const WebCall& call) { call.reply(Json::array()); });
}

} // namespace mj::standin
