/*
 * Steps the coin stream and the level-up coins through scene time and checks what they show at
 * chosen moments. Each `advance` adds to the ones before it, so changing one wait shifts every
 * later expectation in that test. Handles are taken while a node lives and read after its end,
 * because a plain reference to it can't be used by then. The picture names for an amount are
 * checked with no scene at all.
 */
#include "base/files.h"
#include "engine/pictures.h"
#include "screens/table/anim/coin_fly_anim.h"
#include "screens/table/anim/upgrade_coin_show.h"
#include "support/scene_test.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"

#include <algorithm>

namespace mj {
namespace {

class CoinAnims : public SceneTest {
protected:
    CoinAnims() { globals.create<Pictures>(assetDirectory()); }

    // A coin that has not left sits exactly on its parent's position. One that has landed still
    // counts as away, so the count holds only for a stream whose two ends differ.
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
    // This is 1630 ms, 130 ms after the coins showed: they leave at 50 and 100 ms, and the third
    // is due at 150 ms.
    advance(120ms);
    EXPECT_EQ(coinsAway(fly), 2) << "50 ms apart";
    // Now 830 ms after the coins showed. The fifteenth left at 15 * 50 = 750 ms, and the first has
    // had 780 ms to fly.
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
    // At 1600 ms in all, the first stream is past its end at 100 + 1450 = 1550 ms. The second
    // began at 300 ms and would last until 1850 ms. Had the ignored play restarted the first, it
    // would still be alive here.
    advance(1300ms);
    EXPECT_FALSE(one);
    EXPECT_TRUE(two) << "each stream keeps its own time";
    room.destroy();
    EXPECT_FALSE(two);
    // Runs past 1850 ms, when the second stream would have ended, so that anything still scheduled
    // for it would fire now.
    advance(2s);
}

TEST(UpgradeCoins, TheSignAndDigitsThenACoin) {
    const std::vector<std::pair<Coins, std::vector<std::string>>> cases{
        {0, {"room/awardNum/win+.png", "room/awardNum/win0.png", "room/awardNum/coin.png"}},
        {500,
         {"room/awardNum/win+.png", "room/awardNum/win5.png", "room/awardNum/win0.png", "room/awardNum/win0.png",
          "room/awardNum/coin.png"}},
        {-350,
         {"room/awardNum/lose-.png", "room/awardNum/lose3.png", "room/awardNum/lose5.png", "room/awardNum/lose0.png",
          "room/awardNum/coin.png"}},
    };
    for (const auto& [money, pictures] : cases) EXPECT_EQ(upgradeCoinImages(money), pictures) << money;
}

TEST_F(CoinAnims, TheLevelUpCoinsPopAfterASecondOverAShadeOfTheWholeScreen) {
    auto& upgrade = root().add<Node>();
    upgrade.setPos(340, 285);
    auto& show = upgrade.add<Upgradecoinshow>();
    show.play(UpgradeCoinParams{.money = 500, .pos = Vec2{300, 250}});
    EXPECT_EQ(show.getPos(), (Vec2{300, 250}));
    const DrawingBase& shade = *show.getChildren().front();
    // The shade must cancel the offsets of both nodes above it to start at the screen's corner.
    EXPECT_EQ(shade.getAbsolutePos(), (Vec2{0, 0}));
    EXPECT_EQ(shade.getSize(), kScreenSize);

    Node& row = *show.row();
    EXPECT_EQ(row.getChildren().size(), 5U);
    float width = 0;
    for (const DrawingBase* picture : row.getChildren()) width += picture->getSize().width;
    EXPECT_FLOAT_EQ(row.getSize().width, width);
    // 640 is the parent's 340 plus the show's own 300.
    EXPECT_FLOAT_EQ(row.getAbsolutePos().x + width / 2, 640) << "centred where it stands";
    const auto looks = [&row] { return row.look(); };
    advance(980ms);
    EXPECT_FLOAT_EQ(looks().tint.a, 0) << "nothing shows for a second";
    advance(70ms);
    EXPECT_FLOAT_EQ(looks().tint.a, 1);
    EXPECT_GT(looks().transform.a, 1.1);
    advance(200ms);
    EXPECT_NEAR(looks().transform.a, 1.001, 1e-3) << "grown and shrunk back";

    // The row goes once however often it is stopped; the shade stays with the node.
    const Handle<Node> kept = row;
    show.stop();
    show.stop();
    EXPECT_FALSE(kept);
    EXPECT_EQ(show.row(), nullptr);
    EXPECT_EQ(show.getChildren().size(), 1U);
    const Handle<Upgradecoinshow> held = show;
    upgrade.destroy();
    EXPECT_FALSE(held) << "it goes with the animation it sits in";
}

} // namespace
} // namespace mj
