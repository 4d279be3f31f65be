/*
 * Checks the money type that counts whole fen, a hundredth of a yuan each: how yuan given as
 * doubles are turned into fen, and how prices are written.
 */
#include "model/economy/fen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mj {
namespace {

// Half a fen rounds up, so 0.005 yuan becomes 1.
TEST(Fen, YuanFromTheWebBecomeWholeFen) {
    // 19.99 and 0.1 are not exact as doubles; their fen are.
    for (const auto& [yuan, fen] : {std::pair{6.0, 600}, {19.99, 1999}, {0.1, 10}, {0.005, 1}, {-2.5, -250}})
        EXPECT_EQ(Fen::fromYuan(yuan), Fen{fen}) << yuan;
    // These have no whole number of fen, so no amount comes back.
    for (const double wrong : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300})
        EXPECT_FALSE(Fen::fromYuan(wrong)) << wrong;
}

// Minus 50 fen has zero whole yuan, yet the text must keep its sign.
TEST(Fen, APriceIsWrittenWithoutAPointWhenWhole) {
    for (const auto& [fen, text] : {std::pair{Fen{600}, "6元"},
                                    {Fen{64'800}, "648元"},
                                    {Fen{50}, "0.5元"},
                                    {Fen{1999}, "19.99元"},
                                    {Fen{5}, "0.05元"},
                                    {Fen{0}, "0元"},
                                    {Fen{-50}, "-0.5元"}})
        EXPECT_EQ(yuanText(fen), text) << fen.value;
    EXPECT_EQ(yuanNumber(fenOfYuan(6)), "6");
}

} // namespace
} // namespace mj
