#include "app/pay/pay_channels.h"

#include "model/player/user_data.h"

namespace mj {
namespace {

struct Identity {
    std::string_view desc;
    int pmode;
    int payType;
};

} // namespace

std::unique_ptr<BasePay> makePayChannel(PayClass payClass, PayDevice device) {
    switch (payClass) {
    case PayClass::None: return nullptr;
    case PayClass::UniteSmsPay: return std::make_unique<UniteSmsPay>(device);
    case PayClass::LuoMaPay: return std::make_unique<LuoMaPay>(device);
    case PayClass::UnicomPay: return std::make_unique<UnicomPay>(device);
    case PayClass::QBaoPay: return std::make_unique<QBaoPay>(device);
    default: return std::make_unique<BasePay>(payChannelRow(payClass, device.iOS), device);
    }
}

UniteSmsPay::UniteSmsPay(PayDevice device) : BasePay(payChannelRow(PayClass::UniteSmsPay, device.iOS), device) {
    const Identity identity = device.sim == sim::kUnicom ? Identity{"联通短信支付", pmode::UNICOM_PAY, pay::UNICOM_PAY}
                              : device.sim == sim::kTelecom ? Identity{"爱游戏短信支付", pmode::AYX_PAY, pay::AYX_PAY}
                              : device.sim == sim::kMobile
                                  ? Identity{"MM短信支付", pmode::MOBILEMM_PAY, pay::MOBILEMM_PAY}
                                  : Identity{"MM配置的商品展示", pmode::MOBILEMM_PAY, pay::MOBILEMM_PAY};
    m_desc = identity.desc;
    m_pmode = identity.pmode;
    m_payType = identity.payType;
}

bool UniteSmsPay::supportPamount(Fen price) const {
    const PayCodeRow* row = getPayCodeByPamount(price);
    if (!row) return false;
    switch (m_device.sim) {
    case sim::kMobile: return row->has(PayCode::YDMMIAP);
    case sim::kUnicom: return row->has(PayCode::UNICOM);
    case sim::kTelecom: return row->has(PayCode::AYX);
    default: return false;
    }
}

void UniteSmsPay::mergeExtraParam(const OrderReply& data, Json& record) {
    BasePay::mergeExtraParam(data, record);
    constexpr std::size_t kMobileOrder = 16;
    constexpr std::size_t kUnicomOrder = 24;
    switch (m_device.sim) {
    case sim::kMobile: {
        cutOrder(record, kMobileOrder);
        const auto codes = findPcodeByGoodPamount(Fen::fromYuan(record["PAMOUNT"].asDouble()).value_or(Fen{}), false);
        if (codes && !codes->empty() && codes->front()) record.set("collingcode", *codes->front());
        break;
    }
    case sim::kUnicom:
        cutOrder(record, kUnicomOrder);
        setUnicomCodes(record);
        break;
    case sim::kTelecom: record.set("collingcode", data.collingcode.value_or("")); break;
    default: break;
    }
}

void UniteSmsPay::createOrderReal(const PayBundle& bundle) {
    if (m_device.sim == sim::kUnicom) return sendUnicomOrder(bundle);
    BasePay::createOrderReal(bundle);
}

LuoMaPay::LuoMaPay(PayDevice device) : BasePay(payChannelRow(PayClass::LuoMaPay, device.iOS), device) {
    switch (device.sim) {
    case sim::kMobile:
        m_desc = "话付宝裸码支付";
        m_pmode = pmode::HUAFUBAO_PAY;
        m_payType = pay::HUAFUBAO_PAY;
        break;
    case sim::kUnicom:
        m_desc = "联通裸码支付";
        m_pmode = pmode::UNICOM_LUOMA_PAY;
        m_payType = pay::UNICOM_LUOMA_PAY;
        break;
    case sim::kTelecom:
        m_desc = "电信裸码支付";
        m_pmode = pmode::TELE_BARE_PAY;
        m_payType = pay::TELE_BARE_PAY;
        break;
    default: break;
    }
}

bool LuoMaPay::supportPamount(Fen price) const {
    const PayCodeRow* row = getPayCodeByPamount(price);
    return m_device.sim == sim::kTelecom && row && row->has(PayCode::sendAdress) && row->has(PayCode::goodId);
}

void LuoMaPay::mergeExtraParam(const OrderReply& data, Json& record) {
    BasePay::mergeExtraParam(data, record);
    if (m_device.sim != sim::kTelecom) return;
    const auto codes = findPcodeByGoodPamount(Fen::fromYuan(record["PAMOUNT"].asDouble()).value_or(Fen{}), true);
    constexpr std::array kKeys{"goodId", "sendAdress"};
    for (std::size_t index = 0; index < kKeys.size(); ++index) {
        if (codes && codes->size() > index && (*codes)[index]) {
            record.set(kKeys[index], *(*codes)[index]);
        } else {
            record.erase(kKeys[index]);
        }
    }
}

UnicomPay::UnicomPay(PayDevice device) : BasePay(payChannelRow(PayClass::UnicomPay, device.iOS), device) {}

void UnicomPay::mergeExtraParam(const OrderReply& data, Json& record) {
    BasePay::mergeExtraParam(data, record);
    constexpr std::size_t kUnicomOrder = 24;
    cutOrder(record, kUnicomOrder);
    setUnicomCodes(record);
}

void UnicomPay::createOrderReal(const PayBundle& bundle) {
    sendUnicomOrder(bundle);
}

QBaoPay::QBaoPay(PayDevice device) : BasePay(payChannelRow(PayClass::QBaoPay, device.iOS), device) {}

void QBaoPay::createOrderReal(const PayBundle& bundle) {
    constexpr int kQBaoSid = 7;
    // The common order's method, which the order's reply is handled by.
    sendOrder(bundle, Json::object({{"sid", kQBaoSid},
                                    {"ptype", bundle.goodsInfo.ptype},
                                    {"qianbao_payType", 1},
                                    {"loginId", MyUserData->thirdId.get()},
                                    {"loginTokenCode", MyUserData->thirdToken.get()}}));
}

} // namespace mj
