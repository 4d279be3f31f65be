// The pay methods that the shop may show, and those that the server's pay configuration supports.
#pragma once

#include <string>
#include <vector>

namespace mj {

/// A pay method with its picture in the pay chooser.
struct PayPicture {
    int payId = 0;
    std::string icon;
    std::string label;

    bool operator==(const PayPicture&) const = default;
};

/// A pay method that the server's configuration allows.
struct PaySupport {
    int id = 0;
    /// The highest price it takes; -1 for none.
    int limit = -1;
    /// 1 asks the player to confirm first.
    int tips = 0;

    bool operator==(const PaySupport&) const = default;
};

/// Pay ids, numbered as the order requests and the server's pay configuration carry them.
namespace pay {
inline constexpr int SMS_PAY = -1;
inline constexpr int CREDITCARD_PAY = 3;
inline constexpr int MOBILEMM_PAY = 4;
inline constexpr int UNICOM_PAY = 5;
inline constexpr int UNION_PAY = 6;
inline constexpr int TELECOM_PAY = 7;
inline constexpr int WECHAT_PAY = 8;
inline constexpr int HUAFUBAO_PAY = 9;
inline constexpr int TELE_BARE_PAY = 10;
inline constexpr int ANZHI_PAY = 14;
inline constexpr int MOBILE_PAY = 15;
inline constexpr int JIDI_LUOMA_PAY = 16;
inline constexpr int UNICOM_LUOMA_PAY = 17;
inline constexpr int UNICOM_LUOMA_PAY2 = 18;
inline constexpr int ALI_WEB_PAY = 19;
inline constexpr int AYX_PAY = 20;
inline constexpr int UNICOM_LUOMA_PAY3 = 22;
inline constexpr int GAMEVIEW_PAY = 23;
inline constexpr int ALI_PAY = 24;
inline constexpr int MI_PAY = 28;
inline constexpr int WECHAT_APPLE_PAY = 101;
inline constexpr int APPLE_PAY = 102;
inline constexpr int OPPO_PAY = 1001;
inline constexpr int QIHOO_PAY = 1002;
inline constexpr int HUAWEI_PAY = 1003;
inline constexpr int LENOVO_PAY = 1015;
inline constexpr int AOTIAN_PAY = 1020;
inline constexpr int QBAO_PAY = 1021;
inline constexpr int JIUYOU_PAY = 1023;
inline constexpr int YY_PAY = 1024;
} // namespace pay

/// The same methods by the server's pay mode, with which goods lists, orders and deliveries name them.
namespace pmode {
inline constexpr int SMS_PAY = 0;
inline constexpr int CREDITCARD_PAY = 0;
inline constexpr int MOBILEMM_PAY = 218;
inline constexpr int UNICOM_PAY = 109;
/// 728 on iOS.
inline constexpr int UNION_PAY = 198;
inline constexpr int UNION_PAY_IOS = 728;
inline constexpr int TELECOM_PAY = 117;
inline constexpr int WECHAT_PAY = 431;
inline constexpr int HUAFUBAO_PAY = 217;
inline constexpr int TELE_BARE_PAY = 282;
inline constexpr int OPPO_PAY = 215;
inline constexpr int QIHOO_PAY = 136;
inline constexpr int HUAWEI_PAY = 110;
inline constexpr int ANZHI_PAY = 238;
inline constexpr int MOBILE_PAY = 31;
inline constexpr int JIDI_LUOMA_PAY = 292;
inline constexpr int UNICOM_LUOMA_PAY = 298;
/// Shared by both later Unicom bare-code methods.
inline constexpr int UNICOM_LUOMA_PAY2 = 308;
inline constexpr int UNICOM_LUOMA_PAY3 = 308;
inline constexpr int ALI_WEB_PAY = 26;
inline constexpr int AYX_PAY = 34;
inline constexpr int GAMEVIEW_PAY = 314;
inline constexpr int LIANXIANGLUOMA_PAY = 328;
inline constexpr int LENOVO_PAY = 127;
inline constexpr int ALI_PAY = 265;
inline constexpr int AOTIAN_PAY = 586;
inline constexpr int QBAO_PAY = 553;
inline constexpr int JIUYOU_PAY = 617;
inline constexpr int WECHAT_APPLE_PAY = 463;
inline constexpr int APPLE_PAY = 99;
inline constexpr int YY_PAY = 649;
inline constexpr int MI_PAY = 162;
} // namespace pmode

/// The methods that the pay chooser shows; an edition may replace them whole.
struct UnitePayTables {
    std::vector<PayPicture> UnitePayConfigMap;
    /// Rebuilt from each pay configuration of the server.
    std::vector<PaySupport> UnitePaySupportConfigMap;
};

/// The tables of the game whose services are in place, which its edition's manager keeps.
UnitePayTables& unitePayTables();

} // namespace mj
