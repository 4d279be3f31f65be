#include "app/pay/pay_methods.h"

#include <algorithm>
#include <array>

namespace mj {
namespace {

using enum PayClass;
using enum PaySim;

// Unicom's method is the Unicom edition's own class there, and the SMS class elsewhere: the lookups decide.
constexpr std::array kMethods{
    PayMethodRow{"SMS_PAY", 0, pay::SMS_PAY},
    PayMethodRow{"CREDITCARD_PAY", 0, pay::CREDITCARD_PAY},
    PayMethodRow{"MOBILEMM_PAY", pmode::MOBILEMM_PAY, pay::MOBILEMM_PAY, UniteSmsPay, Mobile},
    PayMethodRow{"UNICOM_PAY", pmode::UNICOM_PAY, pay::UNICOM_PAY, UniteSmsPay, Unicom},
    PayMethodRow{"UNION_PAY", pmode::UNION_PAY, pay::UNION_PAY, UnionPay},
    PayMethodRow{"TELECOM_PAY", pmode::TELECOM_PAY, pay::TELECOM_PAY, UniteSmsPay, Telecom},
    PayMethodRow{"WECHAT_PAY", 431, pay::WECHAT_PAY, WeChatPay},
    PayMethodRow{"HUAFUBAO_PAY", pmode::HUAFUBAO_PAY, pay::HUAFUBAO_PAY, LuoMaPay, Mobile},
    PayMethodRow{"TELE_BARE_PAY", pmode::TELE_BARE_PAY, pay::TELE_BARE_PAY, LuoMaPay, Telecom},
    PayMethodRow{"OPPO_PAY", 215, pay::OPPO_PAY, OppoPay},
    PayMethodRow{"QIHOO_PAY", 136, pay::QIHOO_PAY, QiHooPay},
    PayMethodRow{"HUAWEI_PAY", 110, pay::HUAWEI_PAY, HuaWeiPay},
    PayMethodRow{"ANZHI_PAY", 238, pay::ANZHI_PAY},
    PayMethodRow{"MOBILE_PAY", pmode::MOBILE_PAY, pay::MOBILE_PAY, YiDongJiDiPay, Mobile},
    PayMethodRow{"JIDI_LUOMA_PAY", pmode::JIDI_LUOMA_PAY, pay::JIDI_LUOMA_PAY},
    PayMethodRow{"UNICOM_LUOMA_PAY", pmode::UNICOM_LUOMA_PAY, pay::UNICOM_LUOMA_PAY, LuoMaPay, Unicom},
    PayMethodRow{"UNICOM_LUOMA_PAY2", pmode::UNICOM_LUOMA_PAY2, pay::UNICOM_LUOMA_PAY2},
    PayMethodRow{"UNICOM_LUOMA_PAY3", pmode::UNICOM_LUOMA_PAY2, pay::UNICOM_LUOMA_PAY3},
    PayMethodRow{"ALI_WEB_PAY", 26, pay::ALI_WEB_PAY, AliWebPay},
    PayMethodRow{"AYX_PAY", pmode::AYX_PAY, pay::AYX_PAY, AYXPay, Telecom},
    PayMethodRow{"GAMEVIEW_PAY", 314, pay::GAMEVIEW_PAY},
    PayMethodRow{"LIANXIANGLUOMA_PAY", 328, std::nullopt},
    PayMethodRow{"LENOVO_PAY", 127, pay::LENOVO_PAY, LenovoPay},
    PayMethodRow{"ALI_PAY", pmode::ALI_PAY, pay::ALI_PAY, AliPay},
    PayMethodRow{"AOTIAN_PAY", 586, pay::AOTIAN_PAY, AoTianPay},
    PayMethodRow{"QBAO_PAY", pmode::QBAO_PAY, pay::QBAO_PAY, QBaoPay},
    PayMethodRow{"JIUYOU_PAY", 617, pay::JIUYOU_PAY, JiuYouPay},
    PayMethodRow{"WECHAT_APPLE_PAY", 463, pay::WECHAT_APPLE_PAY, WeChatApplePay},
    PayMethodRow{"APPLE_PAY", pmode::APPLE_PAY, pay::APPLE_PAY, ApplePay},
    PayMethodRow{"YY_PAY", 649, pay::YY_PAY, YYPay},
    PayMethodRow{"MI_PAY", 162, pay::MI_PAY, MiPay},
};

constexpr std::array kLuoMaIds{pay::HUAFUBAO_PAY,     pay::TELE_BARE_PAY,     pay::JIDI_LUOMA_PAY,
                               pay::UNICOM_LUOMA_PAY, pay::UNICOM_LUOMA_PAY2, pay::UNICOM_LUOMA_PAY3};
constexpr std::array kSmsIds{pay::MOBILEMM_PAY, pay::UNICOM_PAY, pay::TELECOM_PAY, pay::MOBILE_PAY, pay::AYX_PAY};

} // namespace

std::span<const PayMethodRow> unitePayMethods() {
    return kMethods;
}

bool isLuoMaPayId(int payId) {
    return std::ranges::find(kLuoMaIds, payId) != kLuoMaIds.end();
}

bool isSmsPayId(int payId) {
    return isLuoMaPayId(payId) || std::ranges::find(kSmsIds, payId) != kSmsIds.end();
}

} // namespace mj
