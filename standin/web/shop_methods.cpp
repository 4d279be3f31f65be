#include "base/saturating.h"
#include "protocol/packets/pushes.h"
#include "standin/accounts.h"
#include "standin/server.h"
#include "standin/web/subjects.h"
#include "standin/web/welfare.h"

#include <fmt/core.h>

#include <array>
#include <ctime>
#include <memory>
#include <utility>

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
constexpr int kTotalsAct = 4;
/// Where a store tells of a paid order, as "?order=" and its number.
constexpr std::string_view kNoticePath = "/mahjong/pay/notify";

/// What the buyer is told: the pack, and the first purchase's gift when it comes with it, as the pack's offer says.
std::string deliveredMessage(const Goods& goods, Coins gift) {
    static_assert(kFirstPackGift % 10'000 == 0, "the gift is told in units of ten thousand");
    std::string message = "购买成功，获得" + std::string(goods.name);
    if (gift > 0) message += "，再送" + std::to_string(gift / 10'000) + "万金币";
    return message;
}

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
                                 {"PMODE", param["pmode"].asInt()},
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
        paid.paidOnPayDay = saturatingSum(paid.paidOn(today), order.goods->price);
        paid.payDay = today;
        // The first purchase at the first-purchase pack's price is the pack, whose gift comes with it.
        const Coins gift = first && order.goods->price == kFirstPackYuan ? kFirstPackGift : 0;
        paid.money += order.goods->coins + gift;
        const Json change = Json::object({{"type", first ? kFirstPurchase : 0},
                                          {"money", paid.money},
                                          {"turnmoney", order.goods->coins + gift},
                                          {"coinflag", 1},
                                          {"titleflag", 1},
                                          {"msg", deliveredMessage(*order.goods, gift)}});
        m_server.push(order.buyer, FreshMoneyBd{order.buyer, change});
        m_server.push(order.buyer,
                      TramissionBd{.iInfoTb = Json::object({{"act", kDeliveredAct}, {"pmode", order.pmode}})});
        const Json totals = Json::object({{std::to_string(static_cast<int>(ItemId::Money)), paid.money},
                                          {std::to_string(static_cast<int>(ItemId::Trumpet)), paid.trumpets}});
        m_server.push(order.buyer, TramissionBd{.iInfoTb = Json::object({{"act", kTotalsAct}, {"data", totals}})});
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

/// The ways to pay that the desktop offers, each without a quota: Alipay, WeChat and UnionPay first, then the
/// channels' own methods and the China Mobile game base's, which only the channels' editions show, and last the
/// carriers' text messages, which a game takes only where the phone's card is the carrier's.
void givePayConfig(const WebCall& call) {
    constexpr std::array kOffered{24, 8, 6, 1001, 1002, 1003, 1015, 1020, 1021, 1023, 1024, 28, 15, 4, 5, 20};
    Json list = Json::array();
    for (const int id : kOffered) list.push(Json::object({{"id", id}, {"limit", -1}, {"tips", 0}}));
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
    Item{202, "5万金币", "用话费券兑换金币", 1, 2, 5, 1},
    Item{401, "10元话费", "充到绑定的手机号", 1, 2, 100, 3},
    Item{501, "麻将抱枕", "寄到您填写的地址", 2, 2, 500, 4},
    Item{static_cast<int>(ItemId::ActivationCode), "礼包码", "输入礼包码领取礼包", 1, 3, 0, 1},
};
constexpr Coins kCoinsForVouchers = 50'000;
/// At most this many of an item at once, as the client's counter allows.
constexpr int kMostAtOnce = 100;

/// The gift codes handed out, each good once for every player: what it gives.
struct GiftCode {
    const char* code;
    Coins coins;
    int trumpets;
};
constexpr std::array kGiftCodes{GiftCode{"MAJIANG2026", 20'000, 0}, GiftCode{"XINCHUN888", 88'888, 0},
                                GiftCode{"LABA5", 0, 5}, GiftCode{"CHAGUAN666", 6'666, 2}};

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

/// "2026-12-29 20:25" in the players' zone.
std::string timeText(std::int64_t unixTime) {
    constexpr std::int64_t kZoneOffset = 8 * 3600;
    const std::time_t local = unixTime + kZoneOffset;
    std::tm parts{};
    gmtime_r(&local, &parts);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min);
}

void redeemCode(const WebCall& call, Account& account, const std::string& given) {
    const auto code = std::ranges::find_if(kGiftCodes, [&given](const GiftCode& each) { return given == each.code; });
    if (code == kGiftCodes.end()) return call.refuse("礼包码无效");
    if (!account.redeemedCodes.insert(code->code).second) return call.refuse("该礼包码已经兑换过了");
    account.money += code->coins;
    addSaturating(account.trumpets, code->trumpets);
    Json data = Json::object({{"cid", static_cast<int>(ItemId::ActivationCode)}, {"value", balances(account)}});
    std::string gift = code->coins > 0 ? fmt::format("{}金币", code->coins) : "";
    if (code->trumpets > 0) {
        gift += fmt::format("{}{}个喇叭", gift.empty() ? "" : "和", code->trumpets);
        // The client takes a trumpet count only from a purchase of trumpets.
        data.set("cid", static_cast<int>(ItemId::Trumpet));
        data.set("num", account.trumpets);
    }
    call.reply(std::move(data), "兑换成功，获得" + gift);
}

void buyItem(const WebCall& call) {
    Account& account = call.account();
    const Json& param = call.params["param"];
    const int cid = param["cid"].asInt();
    const int count = param["num"].asInt(1);
    const auto item = std::ranges::find(kItems, cid, &Item::cid);
    if (item == kItems.end()) return call.refuse("没有这种商品");
    if (count < 1 || count > kMostAtOnce) return call.refuse("购买数量不对");
    if (item->vtype == 3) return redeemCode(call, account, param["append"].asString());

    Json data = Json::object({{"cid", cid}, {"stype", item->stype}});
    const Coins cost = Coins{item->price} * count;
    const bool inCoins = item->vtype == 1;
    if ((inCoins ? account.money.get() : account.huaFee.get()) < cost)
        return call.refuse(inCoins ? "金币不足，购买失败" : "话费券不足，兑换失败");
    if (item->type == 2 && param["name"].asString().empty()) return call.refuse("请填写收货信息");
    // Phone fee goes to the number bound to the account: without one it would be paid for and go nowhere.
    const bool phoneFee = item->stype == 3;
    if (phoneFee && account.phone.empty()) return call.refuse("请先绑定手机号，话费会充到绑定的手机号");
    if (inCoins) {
        account.money -= cost;
    } else {
        account.huaFee -= cost;
    }
    if (item->vtype == 2) {
        account.exchanges.push_back({.cid = cid,
                                     .name = item->name,
                                     .type = item->type,
                                     .num = count,
                                     .consume = cost,
                                     .time = call.server.unixTime(),
                                     .receiver = param["name"].asString(),
                                     .phone = phoneFee ? account.phone : param["phone"].asString(),
                                     .address = param["address"].asString()});
    }

    if (cid == static_cast<int>(ItemId::Trumpet)) {
        addSaturating(account.trumpets, count);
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

/// The player's exchanges, newest first; a physical prize with where it went.
void listExchanges(const WebCall& call) {
    const Account& account = call.account();
    Json list = Json::array();
    for (auto exchange = account.exchanges.rbegin(); exchange != account.exchanges.rend(); ++exchange) {
        list.push(Json::object({{"cid", exchange->cid},
                                {"gname", exchange->name},
                                {"img", ""},
                                {"num", exchange->num},
                                {"type", exchange->type},
                                {"consume", exchange->consume},
                                {"time", timeText(exchange->time)},
                                {"status", exchange->type == 2 ? "已寄出" : "已到账"},
                                {"name", exchange->receiver},
                                {"phone", exchange->phone},
                                {"address", exchange->address}}));
    }
    call.reply(std::move(list));
}

void addShopMethods(Server& server, WebApi& api) {
    auto orders = std::make_shared<Orders>(server);
    api.on("newpay#createorder", [orders](const WebCall& call) { orders->take(call); });
    server.site().on(std::string(kNoticePath), [orders](const SiteRequest& request) { return orders->paid(request); });
    api.on("newpay#getproduct", listGoods);
    api.on("pay#payconf", givePayConfig);
    api.on("pay#checkWebPay", [](const WebCall& call) { call.reply(Json::object({{"open", 1}})); });
    api.on("pay#recommend", recommendPrices);
    api.on("pay#reportOrder", [](const WebCall& call) { call.reply(Json::object()); });
    // The codes go to the log with the first catalogue asked for, after the address has been printed.
    api.on(
        "market#getlist",
        [&server, told = std::make_shared<bool>(false)](const WebCall& call) {
            if (!std::exchange(*told, true))
                for (const GiftCode& code : kGiftCodes)
                    server.keep(fmt::format("gift code {} is handed out", code.code));
            listItems(call);
        },
        WebApi::Access::Anyone);
    api.on("market#change", buyItem);
    api.on("market#getchangelog", listExchanges);
}

} // namespace

const bool kShopSubject = webSubject("shop", addShopMethods);

} // namespace mj::standin
