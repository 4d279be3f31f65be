// What a purchase carries from the screen that starts it to the pay method that orders it, and the two popups that a
// purchase may open on the way.
#pragma once

#include "model/constants.h"
#include "model/economy/shop_data.h"
#include "ui/windows/window_door.h"

#include <functional>
#include <optional>
#include <string>

namespace mj {

/// One purchase: the goods, and why they are bought, for the report of the scene.
struct PayBundle {
    Shop goodsInfo;
    std::optional<ChargeType> sceneChargeData;
};

/// What a pay method calls when it cannot take the purchase.
struct PayCallbacks {
    std::function<void(const PayBundle&)> onUnSupported;
    std::function<void(const PayBundle&)> onCanceled;
};

/// The second confirmation before an order.
struct PayConfirmData {
    std::string text;
    std::string titleText = "温馨提示";
    std::string rightText = "购 买";
    bool singleBtn = true;
    /// Confirming orders.
    std::function<void()> leftFunc;
    /// Declining goes back to the choice of a method.
    std::function<void()> closeFunc;
};

using PayDoor = Door<WindowTag::PayPopu, PayBundle>;
using PayConfirmDoor = Door<WindowTag::PayComfirmPopu, PayConfirmData>;

} // namespace mj
