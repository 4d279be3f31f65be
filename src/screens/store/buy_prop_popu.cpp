/*
 * Shows one item with its price and lets the player pick a count, which m_count holds and the
 * labels follow through bindings. addOne and buy both measure the player's coins against
 * moneyNeeded, so the same rule limits the choice and the purchase. A purchase that cannot be paid
 * leads on to the charge flow with the missing sum.
 */
#include "screens/store/buy_prop_popu.h"

#include "app/app.h"
#include "app/requests/lobby_requests.h"
#include "model/economy/item_data.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "screens/store/store_goods.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace mj {
namespace {

constexpr float kPictureLift = 15;

} // namespace

Coins BuyPropPopu::moneyNeeded(int count) const {
    // Three items at 6,000 need 18,000; at a table with a base stake of 100, another 5,000 must
    // remain, which makes 23,000.
    const Coins total = m_data.price * Coins{count};
    return app->isInRoom() ? total + kStakesKept * G_RoomCfg->di.get() : total;
}

void BuyPropPopu::fill(const BuyPropData& data) {
    m_data = data;
    // A count from the caller is brought into range: 0 becomes 1, and 250 becomes 100.
    m_data.buyNum = std::clamp(data.buyNum, 1, kMostAtOnce);

    auto& view = find("prop_view");
    const Size area = view.getSize();
    auto& picture = view.add<Image>("ui/blank.png");
    picture.setSize(area.height - 2 * kPictureLift, area.height - 2 * kPictureLift);
    picture.setAlign(kAlignCenter);
    picture.setPos(0, -kPictureLift);
    // The item's own large picture comes first, then the one from its configuration; with neither,
    // the blank image stays.
    if (hasOwnPicture(m_data.itemType)) {
        picture.setFile(fmt::format("props/item_{}_large.png", m_data.itemType));
    } else if (const auto item = ItemConfig->getItemConfigById(m_data.itemType)) {
        showItemPicture(picture, *item);
    }

    find<Text>("prop_view/per_price").setText(ToolKit::formatMoney(m_data.price) + "金币");
    auto& number = find<Text>("right_view/prop_bg/num_text");
    auto& total = find<Text>("right_view/total_price");
    m_count.bindNow(*this, [this, &number, &total](int count) {
        number.setText(std::to_string(count));
        // The price alone: the stakes kept at a table are not part of the total shown.
        total.setText(fmt::format("总价：{}金币", ToolKit::formatMoney(m_data.price * Coins{count})));
    });
    auto& coins = find<Text>("right_view/now_money");
    MyUserData->money.bindNow(
        *this, [&coins](Coins money) { coins.setText(fmt::format("现有：{}金币", ToolKit::formatMoney(money))); });
    m_count.set(m_data.buyNum);

    auto& add = find<Button>("right_view/add_btn");
    add.setOnClick([this] { addOne(false); });
    holdRepeats(add, kAddRepeat, [this] { addOne(true); });
    auto& sub = find<Button>("right_view/sub_btn");
    sub.setOnClick([this] { subOne(); });
    holdRepeats(sub, kSubRepeat, [this] { subOne(); });
    find<Button>("img_bg/buy_btn").setOnClick([this] { buy(); });
}

// Runs `step` every `period` while the button is held. Both buttons share m_repeat, and any change
// of hold first destroys the running timer, so there is at most one; a release starts no new one.
void BuyPropPopu::holdRepeats(Button& button, Millis period, std::function<void()> step) {
    button.setOnHold([this, period, step = std::move(step)](bool held) {
        if (m_repeat) m_repeat->destroy();
        if (held) m_repeat = every(period, step);
    });
}

std::string_view BuyPropPopu::shortOfCoins(bool forBuying) const {
    // At a table one text serves both cases, since the stakes kept may be what is lacking.
    if (app->isInRoom()) return "您的金币较少，无法在牌局中购买";
    return forBuying ? "金币不足，无法购买" : "金币不足，不能购买更多啦";
}

void BuyPropPopu::addOne(bool held) {
    const int count = m_count.get();
    if (count >= kMostAtOnce) {
        AlarmTip::play("每次限购100个哦");
        return;
    }
    // Tests the count after the step, so the count shown rises only to what can be paid.
    if (MyUserData->money.get() >= moneyNeeded(count + 1)) {
        m_count.set(count + 1);
        return;
    }
    if (!held) AlarmTip::play(std::string(shortOfCoins(false)));
}

void BuyPropPopu::subOne() {
    if (m_count.get() > 1) m_count.set(m_count.get() - 1);
}

void BuyPropPopu::buy() {
    if (!app->checkCanEnter2Scene()) {
        AlarmTip::play("请登录后重试");
        return;
    }
    const Coins coins = MyUserData->money.get();
    // Worked out afresh, as the coins may have changed since the count was picked.
    const Coins needed = moneyNeeded(m_count.get());
    if (coins >= needed) {
        globalRequestBuyItem({.itemId = m_data.itemType, .count = m_count.get(), .address = ""});
        dismiss(true);
        return;
    }
    AlarmTip::play(std::string(shortOfCoins(true)));
    // Needing 23,000 with 20,000 in hand suggests 3,000. The popup stays open.
    app->charge.selectGoodsForChargeVarMoney({.suggestMoney = needed - coins});
}

} // namespace mj
