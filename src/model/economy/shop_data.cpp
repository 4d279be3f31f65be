/*
 * Holds the shop's models and chooses which pack or price to offer. The two pack searches scan the
 * list for the best match and pass it, or null, to a shared helper that falls back to the dearest
 * pack and adds its position. The recommendation instead looks for the band that holds the
 * player's coins.
 */
#include "model/economy/shop_data.h"

#include "base/log.h"
#include "model/model_rows.h"
#include "model/player/user_data.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("MoneyRecommendData");

} // namespace

Global<ShopData> MyPayData;
const bool kPayDataModel = modelRow(MyPayData, kClearedAtLogout);
Global<MoneyRecommendData> MyMoneyRecommendData;
const bool kMoneyRecommendDataModel = modelRow(MyMoneyRecommendData, kClearedAtLogout);
Global<FirstPayBag> MyFirstPayBagData;
const bool kFirstPayBagDataModel = modelRow(MyFirstPayBagData, kClearedAtLogout);

// A non-null choice must point into getData(), since its position comes from pointer subtraction.
std::optional<ListedGoods> ShopData::orDearest(const Shop* choice) const {
    if (!init.get() || count() == 0) return std::nullopt;
    if (!choice) choice = &*std::ranges::max_element(getData(), {}, &Shop::pamount);
    return ListedGoods{static_cast<std::size_t>(choice - getData().data()), *choice};
}

std::optional<ListedGoods> ShopData::getGoodsInfoByPamount(Fen pamount) const {
    const Shop* best = nullptr;
    for (const Shop& goods : getData()) {
        // With prices of 600, 1200 and 3000 fen, 1000 finds 1200, while 5000 leaves null. Of equal
        // prices the first is kept.
        if (goods.pamount >= pamount && (!best || goods.pamount < best->pamount)) best = &goods;
    }
    return orDearest(best);
}

std::optional<ListedGoods> ShopData::getGoodsInfoBySuggestMoney(Coins suggestMoney) const {
    const Shop* best = nullptr;
    for (const Shop& goods : getData()) {
        // Unlike the price search, the last of equal packs wins here.
        if (goods.pchips >= suggestMoney && (!best || goods.pchips <= best->pchips)) best = &goods;
    }
    return orDearest(best);
}

int ShopData::getIndexByPamount(Fen pamount) const {
    if (!findBy(&Shop::pamount, pamount)) return 1;
    const auto isCheaper = [pamount](const Shop& goods) { return goods.pamount < pamount; };
    // Counts the cheaper goods: among 600, 600 and 1200 fen, 1200 is at 3 and both 600s at 1.
    return 1 + static_cast<int>(std::ranges::count_if(getData(), isCheaper));
}

std::optional<Fen> MoneyRecommendData::getPamountByMoney(std::optional<Coins> money) {
    if (!init.get() || count() == 0) return std::nullopt;
    const Coins coins = money.value_or(MyUserData->money.get());
    // Reorders the stored list and announces a reset to its followers. The fallback below relies
    // on it, as back() must be the band with the highest min.
    sort([](const MoneyRecommend& a, const MoneyRecommend& b) { return a.min < b.min; });
    for (const MoneyRecommend& band : getData()) {
        if (band.min <= coins && coins < band.max) return band.price;
    }
    logger.printInfo("找不到配置返回最后一个配置额度： {}", yuanText(getData().back().price));
    return getData().back().price;
}

} // namespace mj
