#include "app/pay/unite_pay.h"

#include "app/native/native_event.h"
#include "app/pay/pay_channels.h"
#include "app/platform/platform_manager.h"
#include "app/platform/plugin_util.h"
#include "base/log.h"
#include "engine/event_dispatcher.h"
#include "engine/system.h"
#include "model/player/shield_data.h"
#include "model/settings/deployment.h"
#include "model/settings/game_config.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "platform/native/native_names.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/overlays/game_loading.h"
#include "ui/windows/window_manager.h"

#include <algorithm>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("UnitePay");

bool hasPicture(int payId) {
    const auto& pictures = unitePayTables().UnitePayConfigMap;
    return std::ranges::find(pictures, payId, &PayPicture::payId) != pictures.end();
}

void setLastPayId(int payId) {
    GameConfig& config = GameConfig::getInstance();
    config.lastPayId = payId;
    config.save();
}

} // namespace

std::vector<PayPicture> mainPayPictures() {
    return {{pay::MOBILEMM_PAY, "sms.png", "短信支付"},  {pay::UNICOM_PAY, "sms.png", "短信支付"},
            {pay::UNION_PAY, "yinlian.png", "银联支付"}, {pay::WECHAT_PAY, "weixin.png", "微信支付"},
            {pay::TELE_BARE_PAY, "sms.png", "短信支付"}, {pay::AYX_PAY, "sms.png", "短信支付"},
            {pay::ALI_PAY, "zhifubao.png", "支付宝"}};
}

UnitePay::UnitePay() {
    const PhpManager& php = PhpManager::getInstance();
    m_device = {.sim = php.simType,
                .edition = php.currPlatform,
                .iOS = System::getPlatform() == Platform::kPlatformIOS,
                .codes = Deployment::getInstance().PlatformPayCode};
    unitePayTables() = {.UnitePayConfigMap = mainPayPictures(), .UnitePaySupportConfigMap = {}};
    listen<Event::Call>(*this, [this](const Event::Call& answer) { onNativeCallDone(answer); });
}

BasePay* UnitePay::channel(PayClass payClass) {
    if (payClass == PayClass::None) return nullptr;
    auto& made = m_channels[payClass];
    if (!made) made = makePayChannel(payClass, m_device);
    return made.get();
}

BasePay* UnitePay::getPayByPmode(int pmode) {
    using enum PayClass;
    switch (pmode) {
    case pmode::HUAFUBAO_PAY:
    case pmode::TELE_BARE_PAY:
    case pmode::UNICOM_LUOMA_PAY: return channel(LuoMaPay);
    // The game base's and Unicom's second bare codes have no class of their own.
    case pmode::UNICOM_LUOMA_PAY2:
    case pmode::JIDI_LUOMA_PAY: return nullptr;
    default: break;
    }
    if (pmode == pmode::UNICOM_PAY && m_device.unicomEdition()) return channel(UnicomPay);
    if (pmode == pmode::MOBILEMM_PAY || pmode == pmode::UNICOM_PAY || pmode == pmode::TELECOM_PAY)
        return channel(UniteSmsPay);
    const int unionPmode = m_device.iOS ? pmode::UNION_PAY_IOS : pmode::UNION_PAY;
    if (pmode == unionPmode) return channel(UnionPay);
    if (pmode == pmode::UNION_PAY) return nullptr;
    for (const PayMethodRow& row : unitePayMethods())
        if (row.pmode == pmode && row.payClass != None) return channel(row.payClass);
    return nullptr;
}

BasePay* UnitePay::getPayByPayId(int payId) {
    using enum PayClass;
    if (payId == pay::UNICOM_PAY && m_device.unicomEdition()) return channel(UnicomPay);
    if (payId == pay::AYX_PAY && m_device.egameEdition()) return channel(AYXPay);
    const auto methods = unitePayMethods();
    const auto row = std::ranges::find(methods, std::optional(payId), &PayMethodRow::payId);
    if (row == methods.end()) return nullptr;
    const int card = m_device.sim;
    const bool fits = row->sim == PaySim::Any || (row->sim == PaySim::Mobile && card == sim::kMobile) ||
                      (row->sim == PaySim::Unicom && card == sim::kUnicom) ||
                      (row->sim == PaySim::Telecom && card == sim::kTelecom);
    return fits ? channel(row->payClass) : nullptr;
}

BasePay* UnitePay::getSupportPayByPayId(int payId) {
    const auto& supported = unitePayTables().UnitePaySupportConfigMap;
    if (std::ranges::find(supported, payId, &PaySupport::id) == supported.end()) return nullptr;
    const auto methods = unitePayMethods();
    if (std::ranges::find(methods, std::optional(payId), &PayMethodRow::payId) == methods.end()) return nullptr;
    return getPayByPayId(payId);
}

bool UnitePay::isSupportLuoMaPayId(int payId) const {
    const int card = m_device.sim;
    return ((payId == pay::HUAFUBAO_PAY || payId == pay::JIDI_LUOMA_PAY) && card == sim::kMobile) ||
           ((payId == pay::UNICOM_LUOMA_PAY || payId == pay::UNICOM_LUOMA_PAY2 || payId == pay::UNICOM_LUOMA_PAY3) &&
            card == sim::kUnicom) ||
           (payId == pay::TELE_BARE_PAY && card == sim::kTelecom);
}

bool UnitePay::isSupportSmsPayId(int payId) const {
    const int card = m_device.sim;
    return isSupportLuoMaPayId(payId) || (payId == pay::MOBILEMM_PAY && card == sim::kMobile) ||
           (payId == pay::UNICOM_PAY && (card == sim::kUnicom || m_device.unicomEdition())) ||
           (payId == pay::TELECOM_PAY && card == sim::kTelecom) ||
           (payId == pay::AYX_PAY && (card == sim::kTelecom || m_device.egameEdition())) ||
           (payId == pay::MOBILE_PAY && card == sim::kMobile);
}

void UnitePay::requestChargeConfig(bool force) {
    PlatformManager::getInstance().payPicAdapter();
    if (unitePayTables().UnitePaySupportConfigMap.empty() || force)
        GameSocketMgr->sendMsg(WebCommand::PAY_CONFIG_PHP_REQUEST, Json::object(), false);
}

bool UnitePay::initPayConfig(int status, const std::string& msg,
                             const std::optional<std::vector<PayConfigEntry>>& list) {
    if (status != 1) {
        if (!msg.empty()) AlarmTip::play(msg);
        return false;
    }
    if (!list) return false;
    const ShieldData& shield = ShieldData::getInstance();
    std::vector<PaySupport> supported;
    for (const PayConfigEntry& entry : *list) {
        if (!hasPicture(entry.id)) continue;
        // A method whose quota the server leaves unsaid has none.
        const int limit = entry.limit.value_or(-1);
        if (limit != 0) {
            supported.push_back({.id = entry.id, .limit = limit, .tips = entry.tips});
        } else if ((entry.id == pay::MOBILE_PAY && shield.jidiPay.get()) ||
                   (entry.id == pay::MOBILEMM_PAY && shield.mmPay.get())) {
            // The forced China Mobile method goes on, but asks to be confirmed.
            supported.push_back({.id = entry.id, .limit = -1, .tips = 1});
        }
    }
    unitePayTables().UnitePaySupportConfigMap = std::move(supported);
    PlatformManager::getInstance().addPayTypeAdapter();
    return true;
}

void UnitePay::requestChargeList(bool force) {
    const ShopListIds ids = PlatformManager::getInstance().getShopListAppIdAndPmode();
    if (BasePay* pay = getPayByPmode(ids.pmode)) {
        pay->requestChargeList(force);
    } else {
        AlarmTip::play("默认支付pmode设置有误！");
    }
}

std::vector<PaySupport> UnitePay::getConfig(bool luoMaFirst) const {
    const auto& supported = unitePayTables().UnitePaySupportConfigMap;
    if (!luoMaFirst) return supported;
    std::vector<PaySupport> bare;
    std::ranges::copy_if(supported, std::back_inserter(bare),
                         [](const PaySupport& entry) { return isLuoMaPayId(entry.id); });
    return bare.empty() ? supported : bare;
}

std::optional<std::pair<PaySupport, std::size_t>> UnitePay::autoSelectPayConfig(const PayBundle& /*bundle*/,
                                                                                bool luoMaFirst) {
    const std::vector<PaySupport> list = getConfig(luoMaFirst);
    if (list.empty()) return std::nullopt;
    int start = GameConfig::getInstance().lastPayId;
    if (m_device.appleEdition() && ShieldData::getInstance().mutiPayFlag.get()) start = pay::APPLE_PAY;
    std::size_t position = 1;
    if (hasPicture(start)) {
        const auto found = std::ranges::find(list, start, &PaySupport::id);
        if (found != list.end()) position = static_cast<std::size_t>(found - list.begin()) + 1;
    }
    return std::pair{list[position - 1], position};
}

void UnitePay::autoSelectPay(const PayBundle& bundle, bool luoMaFirst) {
    if (const auto start = autoSelectPayConfig(bundle, luoMaFirst)) {
        selectPay(bundle, start->second, luoMaFirst);
    } else {
        AlarmTip::play("未获取到可支持的支付方式");
    }
}

void UnitePay::selectPay(const PayBundle& bundle, std::size_t position, bool luoMaFirst) {
    const std::vector<PaySupport> list = getConfig(luoMaFirst);
    if (position < 1 || position > list.size()) return showMutiPay(bundle);
    const PaySupport entry = list[position - 1];
    BasePay* pay = getSupportPayByPayId(entry.id);
    if (!pay) {
        if (position < list.size()) return selectPay(bundle, position + 1, luoMaFirst);
        return showMutiPay(bundle);
    }
    const std::size_t count = list.size();
    PayCallbacks callbacks{.onUnSupported =
                               [this, entry, position, count, luoMaFirst, bundle](const PayBundle& data) {
                                   if (entry.id == GameConfig::getInstance().lastPayId) {
                                       // The method of the last purchase no longer takes it: the player chooses.
                                       setLastPayId(0);
                                       return showMutiPay(data);
                                   }
                                   if (position < count) return selectPay(data, position + 1, luoMaFirst);
                                   if (luoMaFirst && isLuoMaPayId(entry.id)) return autoSelectPay(bundle, false);
                                   showMutiPay(data);
                               },
                           .onCanceled = [this](const PayBundle& data) { showMutiPay(data); }};
    pay->pay(bundle, callbacks, luoMaFirst);
    m_lastPayData = bundle;
}

namespace {

/// China Mobile's forced method goes first; the others keep their order.
void insertChoice(std::vector<PaySupport>& list, const PaySupport& entry, int card) {
    const ShieldData& shield = ShieldData::getInstance();
    const bool forced = card == sim::kMobile && ((entry.id == pay::MOBILE_PAY && shield.jidiPay.get()) ||
                                                 (entry.id == pay::MOBILEMM_PAY && shield.mmPay.get()));
    list.insert(forced ? list.begin() : list.end(), entry);
}

} // namespace

std::vector<PaySupport> UnitePay::getMutiPaySupportTb(bool luoMaFirst) {
    std::vector<PaySupport> list;
    for (const PaySupport& entry : getConfig(luoMaFirst))
        if (getSupportPayByPayId(entry.id)) insertChoice(list, entry, m_device.sim);
    return list;
}

std::vector<PaySupport> UnitePay::getMutiSmsPayTb(bool luoMaFirst) {
    std::vector<PaySupport> list;
    for (const PaySupport& entry : getConfig(luoMaFirst))
        if (isSupportSmsPayId(entry.id)) insertChoice(list, entry, m_device.sim);
    return list;
}

void UnitePay::showMutiPay(std::optional<PayBundle> bundle) {
    if (!bundle) bundle = m_lastPayData;
    if (!bundle) return;
    const std::size_t count = getMutiPaySupportTb(false).size();
    if (count == 0) {
        AlarmTip::play("没有可支持的支付方式");
        return;
    }
    // The Apple edition with one method has nothing to choose.
    if (m_device.appleEdition() && count == 1) return;
    m_lastPayData = bundle;
    WindowManager::getInstance().open<PayDoor>(*bundle);
}

void UnitePay::setChargeInfo(int payId, const PayBundle& bundle, PayCallbacks callbacks) {
    m_lastPayId = payId;
    m_lastPayData = bundle;
    m_lastCallBack = std::move(callbacks);
}

void UnitePay::endAttempt() {
    m_lastCallBack.reset();
}

void UnitePay::continueLastPay() {
    // Each attempt is ordered once, however many quota replies come.
    if (!m_lastCallBack || !m_lastPayData) return;
    const PayBundle bundle = *m_lastPayData;
    const PayCallbacks callbacks = *std::exchange(m_lastCallBack, std::nullopt);
    if (m_device.appleEdition()) {
        BasePay* pay = nullptr;
        if (!ShieldData::getInstance().mutiPayChanged.get() && m_lastPayId && hasPicture(*m_lastPayId)) {
            pay = getPayByPayId(*m_lastPayId);
        } else if (const auto start = autoSelectPayConfig(bundle, false)) {
            pay = getPayByPayId(start->first.id);
        }
        if (pay) return pay->createOrder(bundle);
        return showMutiPay(bundle);
    }
    if (!m_lastPayId) return;
    BasePay* pay = getPayByPayId(*m_lastPayId);
    if (!pay) {
        AlarmTip::play("不支持当前支付方式");
        return showMutiPay(bundle);
    }
    if (!pay->isOverLimitByPamout(bundle.goodsInfo.pamount).value_or(false)) return pay->createOrder(bundle);
    if (callbacks.onUnSupported) return callbacks.onUnSupported(bundle);
    showMutiPay(bundle);
}

void UnitePay::onRequestPayConfig(int status, const std::string& msg,
                                  const std::optional<std::vector<PayConfigEntry>>& list) {
    initPayConfig(status, msg, list);
}

void UnitePay::onRequestPayConfigForLimit(int status, const std::string& msg,
                                          const std::optional<std::vector<PayConfigEntry>>& list) {
    if (initPayConfig(status, msg, list)) return continueLastPay();
    // The purchase stops with the refusal; a later reply does not bring it back.
    endAttempt();
}

void UnitePay::onRequestOrderBack(int status, const std::string& msg, const OrderReply& data) {
    if (status == 1) return startPayWidthOrder(data);
    AlarmTip::play(msg.empty() ? "创建订单失败" : msg);
}

void UnitePay::startPayWidthOrder(const OrderReply& data) {
    BasePay* pay = getPayByPmode(data.PMODE.value_or(0));
    if (!pay) {
        AlarmTip::play("订单创建失败");
        return;
    }
    Json record = Json::object();
    pay->mergeExtraParam(data, record);
    pay->reportPayData();
    pay->startRealPay(record);
}

void UnitePay::onNativeCallDone(const Event::Call& answer) {
    if (!answer.is(native::kMutiPay)) return;
    GameLoading::getInstance().stop();
    if (answer.failed()) {
        logger.printInfo("{}: no answer", answer.name);
        return;
    }
    const std::string status = (*answer.data)["status"].asString();
    const int payId = PluginUtil::convertPlugin2PayId((*answer.data)["pluginId"].asInt(0));
    logger.printInfo("{}: status {} of pay id {}", answer.name, status, payId);
    if (status == native::kSubmitPaySuccess) {
        AlarmTip::play("您的支付请求已发送，可能由于网络延时，金币将会稍后到账，请耐心等待");
    } else if (status == native::kSubmitPayFailed) {
        if (m_lastPayId && GameConfig::getInstance().lastPayId == *m_lastPayId) setLastPayId(0);
        showMutiPay();
    } else if (status == native::kSubmitPayCanceled || status == native::kMMPayLocked) {
        showMutiPay();
    }
}

void UnitePay::onDelivered(int pmode) {
    BasePay* pay = getPayByPmode(pmode);
    if (!pay) return;
    const int payId = pay->getPayType();
    if (getSupportPayByPayId(payId)) setLastPayId(payId);
}

} // namespace mj
