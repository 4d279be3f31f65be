// The wildcard reel, the sea-bottom panel and the bird: what they show, when they call back, and what a stray tile
// byte looks like in them.
#include "anim/anim_manager.h"
#include "base/files.h"
#include "screens/rules/changsha/bird_anim.h"
#include "screens/rules/rule_sets.h"
#include "screens/rules/tile_reel.h"
#include "screens/table/anim/table_anims.h"
#include "screens/table/card.h"
#include "support/ui_scene_test.h"

namespace mj {
namespace {

class ReelAnims : public UiSceneTest {
protected:
    ReelAnims() {
        createAnimServices(globals);
        registerTableAnims(AnimManager::getInstance());
        registerRuleAnims(AnimManager::getInstance());
    }
};

TEST_F(ReelAnims, TheReelStopsOnTheWildcardAndCallsBackOnceAfterItsHold) {
    int calls = 0;
    const Handle<AnimLaizi> reel = root().add<AnimLaizi>();
    reel->play(LaiziParams{.cardValue = Tile{0x15}, .onComplete = [&calls] { ++calls; }});
    ASSERT_EQ(reel->queue().size(), static_cast<std::size_t>(AnimLaizi::kRandomTiles));
    EXPECT_EQ(reel->queue().back(), Tile{0x15});
    advance(6 * AnimLaizi::kSlideTime + 100ms);
    ASSERT_TRUE(reel);
    EXPECT_EQ(reel->tile()->getValue(), Tile{0x15});
    EXPECT_EQ(calls, 0) << "the wildcard is held before the deal goes on";
    advance(AnimLaizi::kHoldTime);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(reel);
    // The captions hop one after another; the dots follow closer together.
    const Handle<AnimLaizi> another = root().add<AnimLaizi>();
    another->play(LaiziParams{});
    EXPECT_EQ(another->waveStarts(), (std::vector<Millis>{100ms, 300ms, 500ms, 700ms, 900ms, 1000ms, 1100ms}));
}

TEST_F(ReelAnims, TheSeaBottomPanelTurnsItsTileAndAByteThatNamesNoTileLiesFaceDown) {
    auto& panel = root().add<AnimManyou>();
    panel.play(ManyouParams{});
    ASSERT_NE(panel.tile(), nullptr);
    EXPECT_EQ(panel.tile()->getFaceFrame(), "") << "face down";
    EXPECT_FLOAT_EQ(panel.tile()->getTileScale(), 0.8F);
    panel.updateCardValue(Tile{0x15});
    EXPECT_NE(panel.tile()->getFaceFrame(), "");
    // A byte from the wire that names no tile shows the back instead of a tile without a face.
    for (const Tile stray : {Tile{0x61}, Tile{0x4a}, Tile{-1}}) {
        panel.updateCardValue(stray);
        EXPECT_EQ(panel.tile()->getFaceFrame(), "") << stray.value();
        EXPECT_FLOAT_EQ(panel.tile()->getTileScale(), 0.8F);
    }
}

TEST_F(ReelAnims, TheBirdShowsTheTileFirstWhenItHitsAndEndsOnceAsARootAnimation) {
    for (const bool hit : {true, false}) {
        int calls = 0;
        ZhaNiaoParams params = birdFlightTo(SEAT_4);
        params.zhaNiaoStatus = hit;
        params.zhaNiaoCard = Tile{0x15};
        params.completeCallBack = [&calls] { ++calls; };
        const Handle<AnimZhaNiao> bird = root().add<AnimZhaNiao>();
        bird->play(params);
        AnimManager::getInstance().addRootAnim(*bird, AnimationTag::ZhaNiaoAnim);
        ASSERT_NE(bird->tile(), nullptr);
        advance(hit ? 500ms : 100ms);
        EXPECT_EQ(bird->tile()->getVisible(), hit) << "a hit shows the caught tile first";
        EXPECT_FALSE(bird->flyer()->getVisible());
        ASSERT_TRUE(advanceUntil([&] { return calls > 0; }, 5s));
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(bird);
        EXPECT_FALSE(AnimManager::getInstance().hasRootAnim());
    }
    // A newer bird lets go of the older without calling it back.
    int older = 0;
    const Handle<AnimZhaNiao> first = root().add<AnimZhaNiao>();
    first->play(ZhaNiaoParams{.completeCallBack = [&older] { ++older; }});
    AnimManager::getInstance().addRootAnim(*first, AnimationTag::ZhaNiaoAnim);
    AnimManager::getInstance().removeRootAnimByTag(AnimationTag::ZhaNiaoAnim, true);
    EXPECT_FALSE(first);
    advance(5s);
    EXPECT_EQ(older, 0);
}

} // namespace
} // namespace mj
