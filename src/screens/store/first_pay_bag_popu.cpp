/*
 * Shows the first-purchase pack, buys it on a tap and, if it is closed unbought, may lead on to
 * another charge offer. showPack draws whatever MyFirstPayBagData holds and runs again when the
 * pack has loaded. m_request keeps why the popup was opened, and m_bought tells onHidenEnd whether
 * to offer anything.
 */
#include "screens/store/first_pay_bag_popu.h"

#include "app/app.h"
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/economy/shop_data.h"
#include "model/player/user_data.h"
#include "net/socket_mgr.h"
#include "screens/store/store_goods.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/text.h"

#include <utility>

namespace mj {
namespace {

/// How wide the pack's line may be before it is drawn smaller.
constexpr float kTipsRoom = 680;

struct FirstPayBagRequest {
    static constexpr auto command = WebCommand::FIRST_PAY_BAG_PHP_REQUEST;
    std::string act = "detail";
    void json(auto& io) { io("act", act); }
};

void showCoins(DrawingBase& holder, Coins coins) {
    // showPack runs more than once, so the earlier digits must go or the new ones would be drawn
    // over them.
    holder.removeAllChildren();
    auto& digits = holder.add<LobbyCoinNode>(FirstPayBagPopu::digitMap());
    digits.setAlign(kAlignCenter);
    digits.setNumber(ToolKit::skipMoney(coins) + "c");
}

} // namespace

// Built on the first call and shared from then on. It adds pictures for the comma and for the "c"
// that showCoins puts after the number.
const LobbyCoinNode::CharMap& FirstPayBagPopu::digitMap() {
    static const LobbyCoinNode::CharMap map = [] {
        LobbyCoinNode::CharMap digits = LobbyCoinNode::digitMap("first_pres_bag/count/", false);
        digits[','] = "first_pres_bag/count/d.png";
        digits['c'] = "first_pres_bag/count/c.png";
        return digits;
    }();
    return map;
}

void FirstPayBagPopu::fill(const ChargeRequest& request) {
    m_request = request;
    // Listens before asking, so the answer cannot be missed; the call below draws what is already
    // there meanwhile.
    listen<FirstPayBagLoaded>(*this, [this] { showPack(); });
    if (!MyFirstPayBagData->init) GameSocketMgr->sendMsg(FirstPayBagRequest{});
    showPack();
}

void FirstPayBagPopu::refill(const ChargeRequest& request) {
    m_request = request;
    showPack();
}

void FirstPayBagPopu::showPack() {
    const FirstPayBag& pack = *MyFirstPayBagData;
    fitText(find<Text>("img_bg/body_bg/txt_tips"), pack.title, kTipsRoom);
    showCoins(find("img_bg/body_bg/horn_img1/view_left"), pack.money);
    showCoins(find("img_bg/body_bg/horn_img2/view_right"), pack.gif);
    find<Text>("img_bg/btn_get/text_title").setText(pack.btn);
    auto& button = find<Button>("img_bg/btn_get");
    if (pack.init) {
        button.setOnClick([this] { buy(); });
    } else {
        // Until the pack has loaded there is no price to buy at, so a tap does nothing.
        button.setOnClick([] {});
    }
}

void FirstPayBagPopu::buy() {
    // A second tap while the popup goes orders nothing more.
    if (std::exchange(m_bought, true)) return;
    const Fen price = MyFirstPayBagData->rmb;
    // Closed first, so that what the purchase opens is not refused behind it.
    dismiss(true);
    const auto goods = MyPayData->getGoodsInfoByPamount(price);
    // The pack is bought as the goods with its price; if none has that price, only a toast
    // appears.
    if (goods) {
        QuickCharge::buy(goods->goods);
    } else {
        AlarmTip::play("没有找到合适的商品");
    }
}

void FirstPayBagPopu::onHidenEnd(bool isOtherDismiss) {
    // Both are copied before the base class finishes the hiding, and no member is read after that
    // call.
    const bool bought = m_bought;
    ChargeRequest request = m_request;
    Popup::onHidenEnd(isOtherDismiss);
    if (bought) return;
    if (App::checkIsBroke()) {
        // The quick purchase that follows skips the pack.
        MyUserData->avoidFirstPay.set(true);
        app->charge.selectGoodsForChargeVarMoney();
        return;
    }
    // A request without a reason counts as a quick charge, and closing the pack then opens nothing
    // more.
    const ChargeType reason = request.chargeType.value_or(ChargeType::QuickCharge);
    if (reason == ChargeType::NotEnoughMoney || reason == ChargeType::LobbyNotEnoughMoney) {
        // Set on the copy, so that the offer that follows does not come back to this pack.
        request.avoidFirstPay = true;
        app->charge.selectGoodsForChargeByLevel(request);
    }
}

} // namespace mj
