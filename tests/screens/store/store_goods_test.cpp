/*
 * Checks which coin flash a price gets, one more than the number of cheaper packs but at most ten,
 * and which item ids have a picture of their own.
 */
#include "model/economy/shop_data.h"
#include "screens/store/store_goods.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

TEST(StoreGoods, APackSparklesByItsPriceRankUpToTheTenth) {
    ShopData packs;
    packs.assign(
        {{.id = 1, .pamount = fenOfYuan(6)}, {.id = 2, .pamount = fenOfYuan(30)}, {.id = 3, .pamount = fenOfYuan(6)}});
    EXPECT_EQ(coinFlashRank(packs, fenOfYuan(6)), 1) << "equal prices share the first rank";
    EXPECT_EQ(coinFlashRank(packs, fenOfYuan(30)), 3);
    EXPECT_EQ(coinFlashRank(packs, fenOfYuan(12)), 1) << "a price that no pack has";

    // Ids 1 to 12 cost 99 down to 88 yuan, so the cheapest comes last. Price 96 is the ninth from
    // below and 97 the tenth, and 99, the twelfth, still gives ten.
    std::vector<Shop> twelve;
    for (int id = 1; id <= 12; ++id) twelve.push_back({.id = id, .pamount = fenOfYuan(100 - id)});
    packs.assign(twelve);
    for (const auto& [price, rank] : {std::pair{100 - 12, 1}, {100 - 4, 9}, {100 - 3, 10}, {100 - 1, 10}})
        EXPECT_EQ(coinFlashRank(packs, fenOfYuan(price)), rank) << price;
}

TEST(StoreGoods, TheItemsWithPicturesOfTheirOwnAreThoseDrawn) {
    for (const int id : {22, 201, 303, 402, 506, 999, 9999}) EXPECT_TRUE(hasOwnPicture(id)) << id;
    for (const int id : {0, 21, 101, 666}) EXPECT_FALSE(hasOwnPicture(id)) << id;
}

} // namespace
} // namespace mj
