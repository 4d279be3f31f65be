#include "model/economy/shop_data.h"
#include "screens/store/store_goods.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

TEST(StoreGoods, APriceIsReadWithoutAPointWhenWhole) {
    EXPECT_EQ(yuanText(6), "6元");
    EXPECT_EQ(yuanText(648), "648元");
    EXPECT_EQ(yuanText(0.5), "0.5元");
}

TEST(StoreGoods, APackSparklesByItsPriceRankUpToTheTenth) {
    ShopData packs;
    packs.assign({{.id = 1, .pamount = 6}, {.id = 2, .pamount = 30}, {.id = 3, .pamount = 6}});
    EXPECT_EQ(coinFlashRank(packs, 6), 1) << "equal prices share the first rank";
    EXPECT_EQ(coinFlashRank(packs, 30), 3);
    EXPECT_EQ(coinFlashRank(packs, 12), 1) << "a price that no pack has";

    std::vector<Shop> twelve;
    for (int id = 1; id <= 12; ++id) twelve.push_back({.id = id, .pamount = 100.0 - id});
    packs.assign(twelve);
    for (const auto& [price, rank] : {std::pair{100.0 - 12, 1}, {100.0 - 4, 9}, {100.0 - 3, 10}, {100.0 - 1, 10}})
        EXPECT_EQ(coinFlashRank(packs, price), rank) << price;
}

TEST(StoreGoods, TheItemsWithPicturesOfTheirOwnAreThoseDrawn) {
    for (const int id : {22, 201, 303, 402, 506, 999, 9999}) EXPECT_TRUE(hasOwnPicture(id)) << id;
    for (const int id : {0, 21, 101, 666}) EXPECT_FALSE(hasOwnPicture(id)) << id;
}

} // namespace
} // namespace mj
