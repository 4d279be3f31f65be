/*
 * Carries a purchase from the price check to the device's payment, driven by the values of a row
 * in a static table. `pay` needs a goods list and a price that the method takes;
 * `updateChargeLimit` then asks for the quotas or goes straight to `createOrder`, which confirms
 * first or sends the order. For the server's reply, `mergeExtraParam` builds the record that
 * `startRealPay` hands to the bridge. The scene report is kept from `createOrder` on, gets its
 * order number in `mergeExtraParam` and is emptied by `reportPayData`, so these must run in that
 * order.
 */
#include "app/pay/base_pay.h"

#include "app/native/native_event.h"
#include "app/pay/charge_scene.h"
#include "app/pay/unite_pay.h"
#include "app/platform/pay_tables.h"
#include "app/platform/platform_manager.h"
#include "app/platform/plugin_util.h"
#include "base/log.h"
#include "engine/game_string.h"
#include "model/economy/shop_data.h"
#include "model/player/user_data.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/windows/window_manager.h"

#include <algorithm>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("BasePay");

/// A price as the server writes it: whole yuan without a decimal point.
Json yuanJson(Fen price) {
    constexpr std::int64_t kFenPerYuan = 100;
    if (price.whole()) return Json(price.value / kFenPerYuan);
    return Json(price.yuan());
}

/// A price that the order names in yuan; nothing is no price.
Fen fenOfReply(double yuan) {
    return Fen::fromYuan(yuan).value_or(Fen{});
}

// Counts bytes: the last 3 of "12345678" are "678". A text no longer than `count` comes back
// whole; without that check the unsigned subtraction could wrap and `substr` would throw.
std::string lastCharacters(const std::string& text, std::size_t count) {
    return text.size() <= count ? text : text.substr(text.size() - count);
}

using enum PayClass;
using enum ExtraSource;

// A new method needs its row here; fields left out keep the defaults of `PayChannelRow`. The
// extras are written in the order listed, after the common fields of the record, so an extra with
// the same key replaces the common value.
std::vector<PayChannelRow> channelRows() {
    // The key for the device and the order's field are given apart because they can differ, as in
    // "partnerId" from `partnerid`.
    const auto reply = [](std::string_view key, std::optional<std::string> OrderReply::*field) {
        return ExtraKey{.key = key, .source = Reply, .field = field};
    };
    const ExtraKey accessToken{.key = "accessToken", .source = AccessToken};
    const ExtraKey notifyUrl = reply("NOTIFY_URL", &OrderReply::NOTIFY_URL);
    const ExtraKey normalCode{.key = "collingcode", .source = NormalCode};
    return {
        {.payClass = AYXPay, .desc = "爱游戏支付", .pmode = 34, .payType = 20, .takes = PayCode::AYX},
        {.payClass = AliPay,
         .desc = "支付宝支付",
         .pmode = 265,
         .payType = 24,
         .toast = "正在打开支付宝支付...",
         .extras = {notifyUrl}},
        {.payClass = AliWebPay,
         .desc = "阿里web支付",
         .pmode = 26,
         .payType = 19,
         .toast = "正在打开阿里web支付...",
         .extras = {{.key = "url", .source = ReplyOrEmpty, .field = &OrderReply::URL}}},
        {.payClass = AoTianPay, .desc = "傲天支付", .pmode = 586, .payType = 1020, .extras = {accessToken}},
        {.payClass = ApplePay,
         .desc = "苹果支付",
         .pmode = 99,
         .payType = 102,
         .toast = "正在打开苹果支付...",
         .extras = {notifyUrl, {.key = "iden", .source = GoodsIden}, {.key = "idenHD", .source = GoodsIdenHD}}},
        {.payClass = HuaWeiPay,
         .desc = "华为支付",
         .pmode = 110,
         .payType = 1003,
         .extras = {accessToken, {.key = "desc", .source = ProductName}}},
        {.payClass = JiuYouPay, .desc = "九游支付", .pmode = 617, .payType = 1023},
        {.payClass = LenovoPay,
         .desc = "联想支付",
         .pmode = 127,
         .payType = 1015,
         .takes = PayCode::LENOVO,
         .extras = {{.key = "collingcode", .source = Column, .column = PayCode::LENOVO}, accessToken}},
        {.payClass = LuoMaPay},
        {.payClass = MiPay, .desc = "Mi支付", .pmode = 162, .payType = 28, .extras = {{"pCode", GoldAmount}}},
        {.payClass = OppoPay, .desc = "OPPO支付", .pmode = 215, .payType = 1001, .extras = {accessToken}},
        {.payClass = QBaoPay,
         .desc = "钱宝支付",
         .pmode = 553,
         .payType = 1021,
         .extras = {reply("checkOutUrl", &OrderReply::checkOutUrl)}},
        {.payClass = QiHooPay,
         .desc = "360支付",
         .pmode = 136,
         .payType = 1002,
         .extras = {{"uid", ThirdId}, {"name", ThirdName}, accessToken}},
        {.payClass = UnicomPay, .desc = "联通沃联运支付", .pmode = 109, .payType = 5, .takes = PayCode::UNICOM},
        {.payClass = UnionPay,
         .desc = "银联支付",
         .pmode = 198,
         .payType = 6,
         .toast = "正在打开银联支付...",
         .extras = {reply("tn", &OrderReply::tn), reply("respCode", &OrderReply::respCode),
                    reply("signMethod", &OrderReply::signMethod), reply("transType", &OrderReply::transType),
                    reply("charset", &OrderReply::charset), reply("signature", &OrderReply::signature),
                    reply("version", &OrderReply::version)}},
        {.payClass = UniteSmsPay},
        {.payClass = WeChatApplePay,
         .desc = "苹果微信支付",
         .pmode = 463,
         .payType = 101,
         .toast = "正在打开微信支付...",
         .extras = {reply("appId", &OrderReply::appid), reply("partnerId", &OrderReply::partnerid),
                    reply("nonceStr", &OrderReply::noncestr), reply("package", &OrderReply::package),
                    reply("prepayId", &OrderReply::prepayid), reply("sign", &OrderReply::sign),
                    reply("timeStamp", &OrderReply::timestamp)}},
        {.payClass = WeChatPay,
         .desc = "微信支付",
         .pmode = 431,
         .payType = 8,
         .toast = "正在打开微信支付...",
         .extras = {reply("appid", &OrderReply::appid), reply("partnerid", &OrderReply::partnerid),
                    reply("noncestr", &OrderReply::noncestr), reply("package", &OrderReply::package),
                    reply("prepayid", &OrderReply::prepayid), reply("sign", &OrderReply::sign),
                    reply("timestamp", &OrderReply::timestamp)}},
        {.payClass = YiDongJiDiPay,
         .desc = "移动基地支付",
         .pmode = 31,
         .payType = 15,
         .mostOffMobileEdition = fenOfYuan(30),
         .extras = {normalCode, reply("ORDER", &OrderReply::ORDER)}},
        {.payClass = YYPay, .desc = "YY支付", .pmode = 649, .payType = 1024, .extras = {normalCode, accessToken}},
    };
}

} // namespace

// Callers may keep the returned reference, since the rows are static and do not change after they
// are built. A class without a row gets an empty default row, whose class is `None`.
const PayChannelRow& payChannelRow(PayClass payClass, bool iOS) {
    static const std::vector<PayChannelRow> rows = channelRows();
    // Copied from `rows`, which must therefore be initialised first. The search result is used
    // unchecked, so the table has to keep its `UnionPay` row.
    static const PayChannelRow unionOnIOS = [] {
        PayChannelRow row = *std::ranges::find(rows, UnionPay, &PayChannelRow::payClass);
        row.pmode = pmode::UNION_PAY_IOS;
        return row;
    }();
    if (payClass == UnionPay && iOS) return unionOnIOS;
    static const PayChannelRow none;
    const auto found = std::ranges::find(rows, payClass, &PayChannelRow::payClass);
    return found == rows.end() ? none : *found;
}

bool PayDevice::unicomEdition() const {
    return edition == static_cast<int>(PlatformConfig::unicomPlatform);
}
bool PayDevice::mobileEdition() const {
    return edition == static_cast<int>(PlatformConfig::mobilePlatform);
}
bool PayDevice::appleEdition() const {
    return edition == static_cast<int>(PlatformConfig::applePlatform);
}
bool PayDevice::egameEdition() const {
    return edition == static_cast<int>(PlatformConfig::egamePlatform);
}

// `m_row` is a reference, not a copy, so the row has to outlive the method; those from
// `payChannelRow` do. The span of codes inside `device` likewise owns nothing.
BasePay::BasePay(const PayChannelRow& row, PayDevice device)
    : m_device(device), m_desc(row.desc), m_pmode(row.pmode), m_payType(row.payType), m_class(row.payClass),
      m_row(row) {}

void BasePay::pay(const PayBundle& bundle, const PayCallbacks& callbacks, bool avoidTwiceClick) {
    // Kept in a field because `createOrder` receives only the bundle and reads the choice from
    // here.
    m_avoidTwiceClick = avoidTwiceClick;
    // Without goods the attempt ends here: the list is requested, the bundle is not kept and no
    // callback is called.
    if (MyPayData->count() == 0) {
        AlarmTip::play("正在获取商品信息...");
        requestChargeList(false);
        return;
    }
    if (supportPamount(bundle.goodsInfo.pamount)) return updateChargeLimit(bundle, callbacks);
    if (callbacks.onUnSupported) callbacks.onUnSupported(bundle);
}

void BasePay::updateChargeLimit(const PayBundle& bundle, const PayCallbacks& callbacks) {
    UnitePay& unite = UnitePay::getInstance();
    // Stored before any request goes out, so the purchase is known when a quota reply comes.
    unite.setChargeInfo(m_payType, bundle, callbacks);
    // A method counts as unlimited only if an entry names it with limit -1. One that is missing
    // from the configuration is treated as limited, and its quotas are requested.
    const auto& supported = unitePayTables().UnitePaySupportConfigMap;
    const bool unlimited = std::ranges::any_of(
        supported, [this](const PaySupport& entry) { return entry.id == m_payType && entry.limit == -1; });
    // Checked first, so the Apple edition sends its own request even for an unlimited method.
    if (m_device.appleEdition()) {
        GameSocketMgr->sendMsg(WebCommand::IOS_MUTI_PAY_PHP_REQUEST, Json::object(), true);
    } else if (!unlimited) {
        GameSocketMgr->sendMsg(WebCommand::PAY_CONFIG_LIMIT_PHP_REQUEST, Json::object(), false);
    } else {
        // Ordered now: no quota reply is to order it again.
        unite.endAttempt();
        createOrder(bundle);
    }
}

// A required code decides alone, and the price ceiling is looked at only without one. With the 30
// yuan ceiling of `YiDongJiDiPay`, a price of 30 yuan passes everywhere and one of 50 only on the
// mobile edition. A row with neither takes any price.
bool BasePay::supportPamount(Fen price) const {
    if (m_row.takes) {
        const PayCodeRow* row = getPayCodeByPamount(price);
        return row && row->has(*m_row.takes);
    }
    if (m_row.mostOffMobileEdition) return m_device.mobileEdition() || price <= *m_row.mostOffMobileEdition;
    return true;
}

// A method that the configuration does not list needs no confirmation.
bool BasePay::needTwiceClick() const {
    return std::ranges::any_of(unitePayTables().UnitePaySupportConfigMap,
                               [this](const PaySupport& entry) { return entry.id == m_payType && entry.tips == 1; });
}

std::optional<bool> BasePay::isOverLimitByPamout(Fen price) const {
    const auto& supported = unitePayTables().UnitePaySupportConfigMap;
    const auto entry = std::ranges::find(supported, m_payType, &PaySupport::id);
    if (entry == supported.end()) return std::nullopt;
    // Limit 0 blocks any price and -1 blocks none. Otherwise the limit is in whole yuan and itself
    // still allowed: with 50, a price of 50 yuan passes and 51 is over.
    return entry->limit == 0 || (entry->limit != -1 && price > fenOfYuan(entry->limit));
}

void BasePay::createOrder(const PayBundle& bundle) {
    if (!m_avoidTwiceClick && needTwiceClick()) {
        showTwiceClickWnd(bundle);
    } else {
        createOrderReal(bundle);
    }
    // Built even when only the confirmation has been opened so far. It replaces a report left from
    // an earlier order and has no order number yet.
    Json report = Json::object(
        {{"currency_type", "1"}, {"currency_num", yuanJson(bundle.goodsInfo.pamount)}, {"pmode", m_pmode}});
    report.merge(getChargeSceneData(bundle.sceneChargeData));
    m_orderSceneData = std::move(report);
}

void BasePay::showTwiceClickWnd(const PayBundle& bundle) {
    // The window's callbacks hold the class and a copy of the bundle instead of `this`, so they do
    // not depend on this object while the window is open. Confirming looks the channel up again
    // and does nothing if there is none.
    const PayClass payClass = m_class;
    const std::string text =
        GameString::format("PayConfirmTip", {bundle.goodsInfo.pname, yuanNumber(bundle.goodsInfo.pamount)});
    WindowManager::getInstance().open<PayConfirmDoor>(
        PayConfirmData{.text = text,
                       .leftFunc =
                           [payClass, bundle] {
                               if (BasePay* channel = UnitePay::getInstance().channel(payClass))
                                   channel->createOrderReal(bundle);
                           },
                       .closeFunc = [bundle] { UnitePay::getInstance().showMutiPay(bundle); }});
}

void BasePay::createOrderReal(const PayBundle& bundle) {
    sendOrder(bundle, Json::object());
}

void BasePay::sendOrder(const PayBundle& bundle, const Json& extraParam) {
    AlarmTip::play("正在创建订单...");
    Json param = Json::object({{"appid", PlatformManager::getInstance().getShopListAppIdAndPmode().appId},
                               {"id", bundle.goodsInfo.id},
                               {"pmode", m_pmode},
                               {"pamount", yuanJson(bundle.goodsInfo.pamount)},
                               {"iscn", m_payType == pay::APPLE_PAY ? 0 : 1},
                               {"sid", PhpManager::getInstance().sid}});
    // Merged last, because a caller's field must win over the base field of the same name.
    param.merge(extraParam);
    GameSocketMgr->sendMsg(WebCommand::NEW_ORDER_PHP_REQUEST,
                           Json::object({{"mid", MyUserData->id.get().value}, {"param", param}}), false);
}

void BasePay::sendUnicomOrder(const PayBundle& bundle) {
    const PhpManager& php = PhpManager::getInstance();
    const auto codes = findPcodeByGoodPamount(bundle.goodsInfo.pamount, false);
    // An index past the end, a missing code and a price without codes all become none, so the key
    // is left out of the order.
    const auto code = [&codes](std::size_t index) -> std::optional<std::string> {
        return codes && codes->size() > index ? (*codes)[index] : std::nullopt;
    };
    Json extra = Json::object({{"appname", php.appname && !php.appname->empty() ? *php.appname : "维伦麻将"},
                               {"feename", bundle.goodsInfo.pname},
                               {"mac", php.mac},
                               {"appversion", php.versionName},
                               {"imei", php.device_id}});
    // Positions follow the Unicom answer of `findPcodeByGoodPamount`: 1 is the short ending of the
    // other code, 2 is that code in full.
    if (const auto appId = code(1)) extra.set("ext_appid", *appId);
    if (const auto service = code(2)) extra.set("serviceid", *service);
    if (const auto channel = php.getUnicomChannelId()) extra.set("channelid", *channel);
    sendOrder(bundle, extra);
}

// With a `count` of 3, an order "A10045" becomes "045" in the record; the full number is no longer
// there afterwards.
void BasePay::cutOrder(Json& record, std::size_t count) {
    record.set("ORDER", lastCharacters(record["ORDER"].asString(), count));
}

// Reads the price back from the record, so `PAMOUNT` must be set before this call. The three keys
// match the codes by position, and changing the order on either side would send a code under the
// wrong name. A key without a code is erased, so no earlier value stays behind.
void BasePay::setUnicomCodes(Json& record) const {
    const auto codes = findPcodeByGoodPamount(fenOfReply(record["PAMOUNT"].asDouble()), false);
    constexpr std::array kKeys{"pcode_vac", "pcode_other_3", "pcode_other"};
    for (std::size_t index = 0; index < kKeys.size(); ++index) {
        if (codes && codes->size() > index && (*codes)[index]) {
            record.set(kKeys[index], *(*codes)[index]);
        } else {
            record.erase(kKeys[index]);
        }
    }
}

// Fills the common fields first and the row's extras last. Missing order fields become zero or
// empty text here, so the device finds these keys in any case.
void BasePay::mergeExtraParam(const OrderReply& data, Json& record) {
    const Fen price = fenOfReply(data.PAMOUNT.value_or(0));
    record.set("pluginId", PluginUtil::convertPayId2Plugin(m_payType));
    record.set("ORDER", data.ORDER.value_or(""));
    record.set("PAMOUNT", yuanJson(price));
    record.set("goodId", data.ITEMID.value_or(0));
    record.set("mid", data.SITEMID.value_or(""));
    record.set("chips", data.PCHIPS.value_or(""));
    record.set("PCHIPS", data.PCHIPS.value_or(""));
    record.set("notify_url", data.notify_url ? *data.notify_url : data.NOTIFY_URL.value_or(""));
    record.set("ptype", 1);
    record.set("telephone", PhpManager::getInstance().phone);
    const std::vector<Shop>& goods = MyPayData->getData();
    // Goods are matched by price, not by id, and the first of equal price gives the name. Without
    // a match, `productName` and `desc` keep whatever the record already held.
    const auto named = std::ranges::find_if(goods, [price](const Shop& each) { return each.pamount == price; });
    if (named != goods.end()) {
        record.set("productName", named->pname);
        record.set("desc", named->pdesc);
    }
    // The report learns its order number here, so this has to happen before `reportPayData`
    // empties it.
    if (m_orderSceneData) m_orderSceneData->set("order_id", data.ORDER.value_or(""));

    // An extra can override a field set above: for `HuaWeiPay`, `desc` changes from the goods'
    // description to their name.
    for (const ExtraKey& extra : m_row.extras) {
        std::optional<std::string> value;
        switch (extra.source) {
        case Reply: value = data.*extra.field; break;
        case ReplyOrEmpty: value = (data.*extra.field).value_or(""); break;
        case AccessToken: value = MyUserData->thirdToken.get(); break;
        case ThirdId: value = MyUserData->thirdId.get(); break;
        case ThirdName: value = MyUserData->thirdName.get(); break;
        case ProductName:
            if (named != goods.end()) value = named->pname;
            break;
        case GoldAmount: value = "gold" + yuanNumber(price); break;
        case NormalCode:
            // The list may hold an empty first code, which leaves `value` empty just like a
            // missing list.
            if (const auto codes = findPcodeByGoodPamount(price, false); codes && !codes->empty())
                value = codes->front();
            break;
        case Column:
            if (const PayCodeRow* row = getPayCodeByPamount(price)) value = (*row)[extra.column];
            break;
        case GoodsIden:
        case GoodsIdenHD:
            // The store's ids are found by the order's item id, unlike the name above, which goes
            // by price.
            if (const auto item = MyPayData->getGoodsInfoById(data.ITEMID.value_or(0)))
                value = extra.source == GoodsIden ? item->iden : item->idenHD;
            break;
        }
        if (value) {
            record.set(extra.key, *value);
        } else {
            // Erasing also removes a default set above. When `YiDongJiDiPay` gets an order without
            // `ORDER`, the empty text written earlier disappears again.
            record.erase(extra.key);
        }
    }
}

void BasePay::reportPayData() {
    if (!m_orderSceneData) return;
    // The exchange empties the field as it sends, so a second call finds nothing to report.
    GameSocketMgr->sendMsg(WebCommand::PAY_PAYSCENEREPORT_PHP_REQUEST, *std::exchange(m_orderSceneData, {}), true);
}

void BasePay::startRealPay(const Json& record) {
    if (!m_row.toast.empty()) AlarmTip::play(std::string(m_row.toast));
    NativeEvent::getInstance().StartUnitePay(record);
}

bool BasePay::requestChargeList(bool force) {
    // Clearing makes the count zero, so a forced call passes the next check and sends the request.
    // Until new goods arrive, `pay` finds an empty list.
    if (force) MyPayData->clear();
    if (MyPayData->count() == 0) requestChargeListReal();
    return true;
}

void BasePay::requestChargeListReal() {
    GameSocketMgr->sendMsg(WebCommand::NEW_PAY_PHP_REQUEST, Json::object({{"mid", MyUserData->id.get().value}}), false);
}

// The pointer leads into the device's span of codes and is null when no row has exactly this
// price; the first of equal rows wins.
const PayCodeRow* BasePay::getPayCodeByPamount(Fen price) const {
    const auto row =
        std::ranges::find_if(m_device.codes, [price](const PayCodeRow& each) { return each.price() == price; });
    return row == m_device.codes.end() ? nullptr : &*row;
}

// No list means that the price or the combination of card and method has no codes. A list with an
// empty element means that the row was found but lacks that code, so callers check both.
std::optional<std::vector<std::optional<std::string>>> BasePay::findPcodeByGoodPamount(std::optional<Fen> price,
                                                                                       bool bareCode) const {
    if (!price) {
        logger.printInfo("非法的查找pamount!");
        return std::nullopt;
    }
    const PayCodeRow* row = getPayCodeByPamount(*price);
    if (!row) return std::nullopt;
    const PayCodeRow& codes = *row;
    using Codes = std::vector<std::optional<std::string>>;
    const int card = m_device.sim;
    if (bareCode) {
        if (card == sim::kMobile && m_pmode == pmode::JIDI_LUOMA_PAY) return Codes{codes[PayCode::JIDICODE]};
        if (card == sim::kMobile && m_pmode == pmode::HUAFUBAO_PAY) return Codes{codes[PayCode::CONSUMECODE]};
        if (card == sim::kUnicom && m_pmode == pmode::UNICOM_LUOMA_PAY) return Codes{codes[PayCode::SFCODE]};
        if (card == sim::kUnicom && m_pmode == pmode::UNICOM_LUOMA_PAY2) return Codes{codes[PayCode::SFCODE2]};
        // A telecom card gets its pair of codes whatever the method's pmode is.
        if (card == sim::kTelecom) return Codes{codes[PayCode::goodId], codes[PayCode::sendAdress]};
        return std::nullopt;
    }
    // Tested before the mobile cases, so the Unicom edition uses Unicom codes even with a mobile
    // card.
    if (card == sim::kUnicom || m_device.unicomEdition()) {
        const auto& other = codes[PayCode::UNICOMOTHER];
        constexpr std::size_t kAppIdLength = 3;
        // An other code of "90123456" gives "456" in the middle. `sendUnicomOrder` and
        // `setUnicomCodes` rely on this order of three.
        return Codes{codes[PayCode::UNICOM], other ? lastCharacters(*other, kAppIdLength) : "", other};
    }
    if (card == sim::kMobile && m_pmode == pmode::MOBILEMM_PAY) return Codes{codes[PayCode::YDMMIAP]};
    if (card == sim::kMobile && m_pmode == pmode::MOBILE_PAY) return Codes{codes[PayCode::YDJD]};
    return std::nullopt;
}

} // namespace mj
