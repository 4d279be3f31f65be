#include "screens/store/recharge_popu.h"

#include "anim/keyframe/atom_anim_manager.h"
#include "app/app.h"
#include "app/replies/welfare_entries.h"
#include "app/requests/welfare_requests.h"
#include "model/economy/shop_data.h"
#include "screens/store/store_goods.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"

#include <fmt/core.h>

#include <utility>

namespace mj {
namespace {

constexpr int kCoinFlashLevel = 55;
/// Beside the second action, the buy button stands this far right of the middle.
constexpr float kBesideSecondAction = 150;
/// How wide the pack's name and price may be before they are drawn smaller, left of the switch.
constexpr float kDescRoom = 296;

struct ReasonLook {
    const char* title;
    const char* tips;
    /// The second action's label; none hides it.
    const char* secondAction;
};

ReasonLook lookOf(ChargeType reason) {
    switch (reason) {
    case ChargeType::NotEnoughMoney: return {"金币不足", "亲，您持有的金币不足，无法继续游戏！", "换低倍场"};
    case ChargeType::LobbyNotEnoughMoney: return {"金币不足", "您的金币不足，无法进入本场游戏", "快速开始"};
    case ChargeType::BrokeCharge:
        // At a running hand the purchase only tops the coins up.
        if (!App::isInGame()) return {"您破产了", "亲，您被打破产了！无法继续游戏。", nullptr};
        break;
    case ChargeType::QuickCharge:
    case ChargeType::FirstCharge: break;
    }
    return {"快速购买", "购买超值金币, 体验精彩游戏！", nullptr};
}

} // namespace

void RechargePopu::fill(const RechargeOffer& offer) {
    find<Text>("img_bg/btn_confirm/text_title").setText("购 买");
    find<Button>("img_bg/btn_close").setOnClick([this] { dismiss(true); });
    find<Button>("img_bg/btn_confirm").setOnClick([this] { buy(); });
    find<Button>("img_bg/left_btn").setOnClick([this] { secondAction(); });
    find<Button>("img_bg/btn_switch").setOnClick([this] { showNext(); });
    refill(offer);
}

void RechargePopu::refill(const RechargeOffer& offer) {
    m_offer = offer;
    showReason(offer.chargeType);
    showGoods(offer.goodsIndex);
    // The pack passed in is the one bought, whatever the list holds at its place by now.
    m_offer.goodsInfo = offer.goodsInfo;
}

void RechargePopu::showReason(ChargeType reason) {
    const ReasonLook look = lookOf(reason);
    find<Text>("img_bg/text_title").setText(look.title);
    find<Text>("img_bg/text_brokeTips").setText(look.tips);
    auto& second = find<Button>("img_bg/left_btn");
    auto& confirm = find<Button>("img_bg/btn_confirm");
    second.setVisible(look.secondAction != nullptr);
    if (look.secondAction) find<Text>("img_bg/left_btn/text_title").setText(look.secondAction);
    confirm.setX(look.secondAction ? kBesideSecondAction : 0);
}

void RechargePopu::showNext() {
    const std::size_t count = MyPayData->count();
    const std::size_t place = m_offer.goodsIndex;
    showGoods(place + 1 >= count ? 0 : place + 1);
}

void RechargePopu::showGoods(std::size_t place) {
    const auto listed = MyPayData->get(place);
    // Until the list comes, the pack passed in is shown at its place.
    const bool passedIn = !listed && place == m_offer.goodsIndex && m_offer.goodsInfo.id != 0;
    if (!listed && !passedIn) return;
    const Shop goods = listed ? *listed : m_offer.goodsInfo;

    retireFlash();
    m_flash = AtomAnimManager::getInstance().playAnim(
        fmt::format("atomAnimTable/coinflash{}", coinFlashRank(*MyPayData, goods.pamount)),
        {.x = 0, .y = 0, .parent = &find("img_bg/img_icon"), .level = kCoinFlashLevel, .autoRelease = false});
    find<TextView>("img_bg/pay_subject").setText(goods.pdesc);
    fitText(find<Text>("img_bg/pay_desc"), fmt::format("{}={}", goods.pname, yuanText(goods.pamount)), kDescRoom);
    m_offer.goodsInfo = goods;
    m_offer.goodsIndex = place;
}

void RechargePopu::retireFlash() {
    if (!m_flash) return;
    if (m_leaving) {
        m_flash->release();
    } else {
        m_leaving = m_flash;
        m_leavingTimer = runAfter(*this, kFlashOverlap, [this] {
            if (m_leaving) m_leaving->release();
            m_leaving = {};
        });
    }
    m_flash = {};
}

void RechargePopu::buy() {
    // A second tap while the popup goes orders nothing more.
    if (std::exchange(m_bought, true)) return;
    const Shop goods = m_offer.goodsInfo;
    const ChargeType reason = m_offer.chargeType;
    // Closed first, so that what the purchase opens is not refused behind it.
    dismiss(true);
    if (goods.id != 0) QuickCharge::buy(goods, reason);
}

void RechargePopu::secondAction() {
    const RechargeOffer offer = m_offer;
    dismiss(true);
    if (offer.chargeType == ChargeType::NotEnoughMoney) {
        app->rooms.requestChangeDesk(ChangeDeskType::Down);
    } else if (offer.chargeType == ChargeType::LobbyNotEnoughMoney) {
        app->rooms.requestEnterRoom(offer.gameType, true);
    }
}

void RechargePopu::onHidenEnd(bool isOtherDismiss) {
    const bool handOver =
        !m_bought && m_offer.chargeType == ChargeType::BrokeCharge && App::checkIsBroke() && !App::isInGame();
    Popup::onHidenEnd(isOtherDismiss);
    if (!handOver) return;
    requestBankruptInfo();
    // The aid follows while the day has claims left; before the welfare data have come, nothing follows.
    const auto aid = existingWelfareEntry(WelfareType::WT_BANKRUPT);
    if (aid && aid->getTime < aid->totalTime) openBankruptAid();
}

void RechargePopu::teardown() {
    if (m_flash) m_flash->release();
    if (m_leaving) m_leaving->release();
    m_leavingTimer.destroy();
    Popup::teardown();
}

} // namespace mj
