#include "base/files.h"
#include "engine/pictures.h"
#include "screens/table/anim/coin_fly_anim.h"
#include "support/scene_test.h"
#include "ui/widgets/node.h"

#include <algorithm>

namespace mj {
namespace {

class CoinAnims : public SceneTest {
protected:
    CoinAnims() { globals.create<Pictures>(assetDirectory()); }

    static int coinsAway(const DrawingBase& fly) {
        return static_cast<int>(std::ranges::count_if(fly.getChildren(), [](const DrawingBase* coin) {
            return coin->getAbsolutePos() != coin->getParent()->getAbsolutePos();
        }));
    }
};

TEST_F(CoinAnims, CoinsShowAfterTheDelayLeaveOneByOneAndGo) {
    auto& room = root().add<Node>();
    auto& fly = room.add<AnimationCoinFly>();
    fly.play(CoinFlyParams{.from = {100, 600}, .to = {900, 100}});
    const Handle<AnimationCoinFly> kept = fly;
    EXPECT_EQ(fly.getChildren().size(), 15U);
    EXPECT_EQ(fly.getPos(), (Vec2{100, 600}));
    advance(1490ms);
    EXPECT_FALSE(fly.getVisible()) << "the default delay is 1500 ms";
    advance(20ms);
    EXPECT_TRUE(fly.getVisible());
    EXPECT_EQ(coinsAway(fly), 0);
    advance(120ms);
    EXPECT_EQ(coinsAway(fly), 2) << "50 ms apart";
    advance(700ms);
    EXPECT_EQ(coinsAway(fly), 15);
    const DrawingBase& first = *fly.getChildren().front();
    EXPECT_EQ(first.getAbsolutePos(), (Vec2{900, 100})) << "landed";
    // Everything goes 700 ms after the last coin has left, 1450 ms after the coins showed.
    advance(560ms);
    EXPECT_TRUE(kept);
    advance(80ms);
    EXPECT_FALSE(kept);
}

TEST_F(CoinAnims, AStreamPlaysOnceAndEndsWithItsRoom) {
    auto& room = root().add<Node>();
    auto& first = room.add<AnimationCoinFly>();
    auto& second = room.add<AnimationCoinFly>();
    first.play(CoinFlyParams{.from = {0, 0}, .to = {100, 0}, .delay = 100ms});
    advance(300ms);
    second.play(CoinFlyParams{.from = {0, 0}, .to = {100, 0}, .delay = 100ms});
    first.play(CoinFlyParams{.from = {500, 500}, .to = {0, 0}, .delay = 0ms});
    EXPECT_EQ(first.getPos(), (Vec2{0, 0})) << "a second play is ignored";
    EXPECT_EQ(first.getChildren().size(), 15U);
    const Handle<AnimationCoinFly> one = first;
    const Handle<AnimationCoinFly> two = second;
    advance(1300ms);
    EXPECT_FALSE(one);
    EXPECT_TRUE(two) << "each stream keeps its own time";
    room.destroy();
    EXPECT_FALSE(two);
    advance(2s);

    expectError("err pos");
    auto& odd = root().add<AnimationCoinFly>();
    odd.play(std::any{});
    EXPECT_TRUE(odd.getChildren().empty());
    odd.release();
    EXPECT_FALSE(odd.alive());
}

} // namespace
} // namespace mj
