// What the player is offered when coins are short: the first-purchase pack while it is his, else the goods that
// cover the amount, bought at once or offered in the recharge popup.
#pragma once

#include "base/json.h"
#include "model/constants.h"
#include "model/economy/shop_data.h"
#include "protocol/game_type.h"
#include "ui/windows/window_door.h"

#include <optional>

namespace mj {

/// Why coins are offered, and how many. Also the data of the first-purchase popup, which goes on with them.
struct ChargeRequest {
    /// The coins to cover; when not given, the amount recommended for the player's coins.
    std::optional<Coins> suggestMoney;
    /// Not given: a quick charge.
    std::optional<ChargeType> chargeType;
    /// For the charge by level: the level to pay for; the current table's when not given.
    std::optional<int> level;
    /// Skips the first-purchase offer for this once.
    bool avoidFirstPay = false;
};

/// The data of the recharge popup.
struct RechargeOffer {
    /// The pack's place in `MyPayData`, from 0.
    std::size_t goodsIndex = 0;
    Shop goodsInfo;
    ChargeType chargeType = ChargeType::QuickCharge;
    /// The rule set that the second action of a room refused for want of coins enters; the last played when none.
    std::optional<GameType> gameType;
};

/// A price as the web names it, in yuan.
Json yuanJson(Fen price);

using FirstPayBagDoor = Door<WindowTag::FirstPayBagPopu, ChargeRequest>;
using RechargeDoor = Door<WindowTag::RechargePopu, RechargeOffer>;

class QuickCharge {
public:
    /// Opens the first-purchase popup with `request` while the pack is offered and not yet bought this month.
    bool judgeShowFirstPayPopu(const ChargeRequest& request) const;
    /// Coins for an amount, or for what the player's coins call for.
    void selectGoodsForChargeVarMoney(const ChargeRequest& request = {});
    /// Coins for a level's recommended price.
    void selectGoodsForChargeByLevel(const ChargeRequest& request = {});

    /// Starts the purchase of `goods` through the edition's choice of a pay method; `reason` names the popup's
    /// scene of the purchase, when a popup offered it.
    static void buy(const Shop& goods, std::optional<ChargeType> reason = {});

private:
    /// After the first-purchase offer, the next charge skips it while the player stays broke.
    bool offerFirstPay(const ChargeRequest& request, bool skip, bool broke) const;
    /// Buys at once, or opens the recharge popup.
    static void offer(const ListedGoods& goods, ChargeType shown, bool direct);
};

} // namespace mj
