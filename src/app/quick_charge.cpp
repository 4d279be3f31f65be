/*
 * Picks what to sell a player who is short of coins. Both selectGoods methods read once whether
 * the player is broke, try the first-purchase popup and stop there if it opened. Otherwise they
 * turn the request into an amount and the amount into goods, then buy at once or open the recharge
 * popup. When the amount or the goods cannot be found, the call ends with a tip and a request for
 * that data, and nothing here resumes the charge.
 */
#include "app/quick_charge.h"

#include "app/app.h"
#include "app/platform/platform_manager.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/table/level_config_data.h"
#include "net/socket_mgr.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

/// The goods list afresh, as the edition fetches it.
void requestChargeList() {
    PlatformManager::getInstance().requestChargeList(true);
}

void noGoods() {
    AlarmTip::play("商品不存在");
    requestChargeList();
}

void noAmount(WebCommand missing) {
    AlarmTip::play("没有相应的额度");
    GameSocketMgr->sendMsg(missing);
}

} // namespace

void QuickCharge::buy(const Shop& goods, std::optional<ChargeType> reason) {
    PlatformManager::getInstance().selectPayWay(goods, false, reason);
}

bool QuickCharge::judgeShowFirstPayPopu(const ChargeRequest& request) const {
    if (ShieldData::getInstance().firstPayFlag.get() || MyBaseInfoData->firstPay.get()) return false;
    WindowManager::getInstance().open<FirstPayBagDoor>(request);
    return true;
}

bool QuickCharge::offerFirstPay(const ChargeRequest& request, bool skip, bool broke) const {
    // The popup check stands last because it opens the popup as a side effect; a skipped offer
    // must not reach it.
    if (skip || MyUserData->avoidFirstPay.get() || !judgeShowFirstPayPopu(request)) return false;
    // Written only after the popup opened. Broke outside a room gives true, so the next charge
    // goes on to the goods; in a room, or not broke, it gives false and the pack can be offered
    // again.
    MyUserData->avoidFirstPay.set(broke && !app->isInRoom());
    return true;
}

void QuickCharge::offer(const ListedGoods& goods, ChargeType shown, bool direct) {
    if (direct) return buy(goods.goods, shown);
    WindowManager::getInstance().open<RechargeDoor>(
        RechargeOffer{.goodsIndex = goods.position, .goodsInfo = goods.goods, .chargeType = shown});
}

void QuickCharge::selectGoodsForChargeVarMoney(const ChargeRequest& request) {
    const bool broke = App::checkIsBroke();
    // The request's own wish to skip the pack counts only for the charge by level.
    if (offerFirstPay(request, false, broke)) return;
    std::optional<ListedGoods> goods;
    // The suggested coins come first; if no goods match them, the recommended amount is tried
    // before giving up.
    if (request.suggestMoney) goods = MyPayData->getGoodsInfoBySuggestMoney(*request.suggestMoney);
    if (!goods) {
        const auto amount = MyMoneyRecommendData->getPamountByMoney();
        if (!amount) return noAmount(WebCommand::PAY_RECOMMEND_PHP_REQUEST);
        goods = MyPayData->getGoodsInfoByPamount(*amount);
        if (!goods) return noGoods();
    }
    const ChargeType kind = request.chargeType.value_or(ChargeType::QuickCharge);
    const bool direct = (App::isInGame() || !broke) && kind == ChargeType::QuickCharge;
    offer(*goods, broke ? ChargeType::BrokeCharge : ChargeType::QuickCharge, direct);
}

void QuickCharge::selectGoodsForChargeByLevel(const ChargeRequest& request) {
    const bool broke = App::checkIsBroke();
    if (offerFirstPay(request, request.avoidFirstPay, broke)) return;
    const auto amount = MyLevelConfigData->getPamountByLevel(request.level);
    if (!amount) return noAmount(WebCommand::ROOM_CONFIG_PHP_REQUEST);
    const auto goods = MyPayData->getGoodsInfoByPamount(*amount);
    if (!goods) return noGoods();
    const ChargeType kind = request.chargeType.value_or(ChargeType::QuickCharge);
    // A quick charge skips the popup in a game, or anywhere while the player is not broke. Broke
    // in the lobby gives (false || false), so the popup opens; any other charge type opens it too.
    const bool direct = (App::isInGame() || !broke) && kind == ChargeType::QuickCharge;
    offer(*goods, broke ? ChargeType::BrokeCharge : kind, direct);
}

} // namespace mj
