/*
 * Checks that the winning tile comes from the winner's own entry in a chicken hu and from the hand
 * in a push-down.
 */
#include "screens/rules/guangdong/guangdong_variant.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

TEST(GuangdongVariant, EachWinnerOfAChickenHuWonOnHisOwnTileAndAPushDownOnTheHandsOne) {
    HandResult chicken{.iHuCard = Tile{0x11}, .iPlayType = GdmjPlayType::JPH};
    chicken.iGD_JPH_HuInfos[UserId{7}] = JphHuInfo{.iUserId = UserId{7}, .iCard = Tile{0x25}};
    // The copy keeps user 7's entry, so the push-down must ignore it.
    HandResult pushDown = chicken;
    pushDown.iPlayType = GdmjPlayType::TDH;
    const GuangdongVariant variant;
    EXPECT_EQ(variant.winningTileOf(chicken, UserId{7}), Tile{0x25});
    // No fallback to the hand's 0x11.
    EXPECT_EQ(variant.winningTileOf(chicken, UserId{8}), std::nullopt);
    EXPECT_EQ(variant.winningTileOf(pushDown, UserId{7}), Tile{0x11});
}

} // namespace
} // namespace mj
