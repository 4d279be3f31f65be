// The coin packs on sale, and which of them to offer when.
#pragma once

#include "base/global.h"
#include "model/data_list.h"
#include "model/economy/fen.h"
#include "protocol/coins.h"

#include <string>

namespace mj {

struct Shop {
    int id = 0;
    Fen pamount;      ///< the price
    Coins pchips = 0; ///< the coins that it gives
    std::string pname;
    std::string pdesc;
    int ptype = 0; ///< passed on with an order
    /// The store's product ids for the phone and the tablet edition.
    std::string iden;
    std::string idenHD;

    // Kept as the server sends them
    int pcard = 0;
    int pcoins = 0;
    int pnum = 0;
    int psort = 0;
    std::string pimg;

    void json(auto& io) {
        io("id", id)("pamount", pamount)("pchips", pchips)("pname", pname)("pdesc", pdesc)("ptype", ptype)(
            "iden", iden)("idenHD", idenHD)("pcard", pcard)("pcoins", pcoins)("pnum", pnum)("psort", psort)("pimg",
                                                                                                            pimg);
    }
};

struct ListedGoods {
    std::size_t position = 0;
    Shop goods;
};

/// The searches by price and by coins give nothing until the list is `init`.
class ShopData : public DataList<Shop> {
public:
    /// The cheapest goods that cost at least this much, or else the dearest.
    std::optional<ListedGoods> getGoodsInfoByPamount(Fen pamount) const;
    /// The smallest pack that gives at least these coins, or else the dearest.
    std::optional<ListedGoods> getGoodsInfoBySuggestMoney(Coins suggestMoney) const;
    /// The place of a price among all prices, from 1 for the lowest; 1 if nothing has it.
    int getIndexByPamount(Fen pamount) const;
    std::optional<Shop> getGoodsInfoById(int id) const { return findBy(&Shop::id, id); }

private:
    std::optional<ListedGoods> orDearest(const Shop* choice) const;
};

/// The price to recommend to a player who holds from `min` up to, but not including, `max` coins.
struct MoneyRecommend {
    Fen price;
    Coins min = 0;
    Coins max = 0;
};

class MoneyRecommendData : public DataList<MoneyRecommend> {
public:
    /// For the player's coins, unless given others. Coins outside every band get the highest band's price.
    std::optional<Fen> getPamountByMoney(std::optional<Coins> money = {});
};

/// The pack offered for the month's first purchase.
struct FirstPayBag {
    static constexpr int kAwardDone = 2;

    bool init = false;
    bool open = false;
    std::string title;
    Coins money = 0;
    Coins gif = 0; ///< the bonus
    int award = kAwardDone;
    Fen rmb; ///< the price, by which the goods are found
    std::string btn = "购 买";

    /// The button's text stays.
    void clear() { *this = {.btn = btn}; }
};

extern Global<ShopData> MyPayData;
extern Global<MoneyRecommendData> MyMoneyRecommendData;
extern Global<FirstPayBag> MyFirstPayBagData;

} // namespace mj
