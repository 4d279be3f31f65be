// Every pay method in the two numberings that the server speaks: its pmode, and the pay id by which the pay
// configuration and the device name it. The kinds tell the carriers' SMS payments and their bare-code forms apart.
#pragma once

#include "app/platform/pay_tables.h"

#include <optional>
#include <span>
#include <string_view>

namespace mj {

/// The pay methods that have a class of their own; `None` is a method that the game cannot pay with.
enum class PayClass {
    None,
    UniteSmsPay,
    UnicomPay,
    UnionPay,
    WeChatPay,
    LuoMaPay,
    OppoPay,
    QiHooPay,
    HuaWeiPay,
    YiDongJiDiPay,
    AliWebPay,
    AYXPay,
    LenovoPay,
    AliPay,
    AoTianPay,
    QBaoPay,
    JiuYouPay,
    WeChatApplePay,
    ApplePay,
    YYPay,
    MiPay,
};

/// The SIM's operator, as the device tells it; 0 for none or one not known.
namespace sim {
inline constexpr int kMobile = 1;
inline constexpr int kUnicom = 2;
inline constexpr int kTelecom = 3;
} // namespace sim

/// Which SIM a carrier's method needs, or which edition serves it without one.
enum class PaySim { Any, Mobile, Unicom, Telecom };

/// One method: its name, its pmode, its pay id where it has one, and the class each numbering finds.
struct PayMethodRow {
    std::string_view name;
    int pmode = 0;
    std::optional<int> payId;
    PayClass payClass = PayClass::None;
    /// The SIM that the class by pay id needs.
    PaySim sim = PaySim::Any;
};

/// The thirty-one methods, with the pmode of the union pay off iOS.
std::span<const PayMethodRow> unitePayMethods();

/// The carriers' bare-code methods: 9, 10, 16, 17, 18 and 22.
bool isLuoMaPayId(int payId);
/// The carriers' SMS methods, their bare-code forms among them.
bool isSmsPayId(int payId);

} // namespace mj
