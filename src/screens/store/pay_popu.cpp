/*
 * Builds the pay chooser from the methods that can take the price, and runs the yes-or-no popup
 * that confirms a purchase. `show` filters the supported methods into numbered buttons, each of
 * which calls `choose` with its pay id. `choose` closes the popup and starts the payment with a
 * callback for the case that the method cannot pay. For an SMS method that callback walks down the
 * SMS list; otherwise, and at the end of that list, the player gets a tip and the chooser again.
 */
#include "screens/store/pay_popu.h"

#include "app/pay/unite_pay.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"

#include <algorithm>

namespace mj {
namespace {

void chooseAgain(std::string_view tip) {
    AlarmTip::play(std::string(tip));
    UnitePay::getInstance().showMutiPay();
}

/// Tries the SMS method after `position` (counted from 1) when the one at `position` could not pay.
PayCallbacks smsFallback(std::vector<PaySupport> list, std::size_t position) {
    // The list is moved into the callback and copied on to the next one, so the chain needs
    // nothing of the popup, which is closed by then.
    return {.onUnSupported = [list = std::move(list), position](const PayBundle& bundle) {
        const std::size_t next = position + 1;
        // With three methods and `position` 1, `next` is 2 and `list[1]` is tried; after the
        // third, `next` is 4 and the chain ends.
        if (next > list.size()) return chooseAgain("短信支付超限额，请选择其他支付");
        BasePay* pay = UnitePay::getInstance().getPayByPayId(list[next - 1].id);
        if (!pay) return chooseAgain("当前支付方式不支持，请选择其他支付");
        pay->pay(bundle, smsFallback(list, next), false);
    }};
}

} // namespace

void PayPopu::show(const PayBundle& bundle) {
    m_bundle = bundle;
    const Shop& goods = bundle.goodsInfo;
    const Fen price = goods.pamount;
    find<Text>("img_bg/text_goodsInfo").setText("商品：" + goods.pname);
    find<Text>("img_bg/text_goodsPrice").setText("价格：" + (price > Fen{} ? yuanNumber(price) : "") + "元");

    UnitePay& unite = UnitePay::getInstance();
    const auto& pictures = unitePayTables().UnitePayConfigMap;
    m_shown.clear();
    bool smsTaken = false;
    for (const PaySupport& entry : unite.getMutiPaySupportTb(false)) {
        BasePay* pay = unite.getPayByPayId(entry.id);
        // A method that reports no limit at all counts as within it.
        if (!pay || pay->isOverLimitByPamout(price).value_or(false)) continue;
        const bool sms = unite.isSupportSmsPayId(entry.id);
        if (sms) {
            // An SMS method that refuses the price does not set `smsTaken`, so a later one may
            // still take the single SMS button.
            if (smsTaken || !pay->supportPamount(price)) continue;
            smsTaken = true;
        }
        const auto picture = std::ranges::find(pictures, entry.id, &PayPicture::payId);
        if (picture == pictures.end()) continue;
        // Checked before the push, so the button number built from the new size stays within 1 to
        // 4.
        if (m_shown.size() == kMostMethods) break;
        m_shown.push_back(entry.id);
        auto& button = find<Button>("img_bg/btn_pay_" + std::to_string(m_shown.size()));
        button.find<Text>("text_text").setText(picture->label);
        button.find<Image>("img_payIcon").setFile("pay/" + picture->icon);
        button.setOnClick([this, payId = entry.id, sms] { choose(payId, sms); });
    }
    // Slots beyond the methods found are hidden, which also clears buttons left from an earlier,
    // longer choice.
    for (std::size_t slot = 1; slot <= kMostMethods; ++slot)
        find("img_bg/btn_pay_" + std::to_string(slot)).setVisible(slot <= m_shown.size());
}

void PayPopu::choose(int payId, bool sms) {
    // Copied before the popup is dismissed, because the payment below still needs it.
    const PayBundle bundle = m_bundle;
    UnitePay& unite = UnitePay::getInstance();
    PayCallbacks fallback =
        sms ? smsFallback(unite.getMutiSmsPayTb(false), 1) : PayCallbacks{.onUnSupported = [](const PayBundle&) {
            chooseAgain("当前支付方式不支持，请选择其他支付");
        }};
    // Closed first, so that a fallback may show the chooser again.
    dismiss(true);
    if (BasePay* pay = unite.getPayByPayId(payId)) pay->pay(bundle, fallback, false);
}

void PayComfirmPopu::fill(const PayConfirmData& data) {
    // The handlers read `m_data` when tapped, so a refill only has to replace the data and need
    // not set them again.
    find<Button>("img_bg/btn_comfirm").setOnClick([this] { answer(m_data.leftFunc); });
    find<Button>("img_bg/btn_close").setOnClick([this] { answer(m_data.closeFunc); });
    // The body takes its taps, so that they reach nothing below.
    find<Button>("img_bg/btn_tel").setOnClick([] {});
    show(data);
}

void PayComfirmPopu::show(const PayConfirmData& data) {
    m_data = data;
    m_answered = false;
    find<TextView>("img_bg/content_text").setText(data.text);
    find<Text>("img_bg/btn_comfirm/right_text").setText(data.rightText);
}

void PayComfirmPopu::answer(const std::function<void()>& action) {
    if (m_answered) return;
    // Set ahead of the action, so that a tap arriving while the action runs is dropped too.
    m_answered = true;
    if (action) action();
    dismiss();
}

} // namespace mj
