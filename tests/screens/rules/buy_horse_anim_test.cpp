/*
 * Plays the horse-buying panel in simulated time and checks what is visible, heard and called back
 * at chosen ticks. `play` adds a panel to the scene, each tick turns up one tile, then the hits
 * flash, and after a hold the callback raises `calls` and the panel removes itself. Tests that run
 * past this point hold the panel by `Handle`, which turns false once it is gone.
 */
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "screens/rules/guangdong/buy_horse_anim.h"
#include "screens/table/card.h"
#include "support/ui_scene_test.h"
#include "tools/props/sample_models.h"
#include "ui/widgets/images.h"

namespace mj {
namespace {

// Moves the clock just before or just past a tick, so that checks do not fall on the boundary
// itself.
constexpr Millis kSlack = 20ms;
constexpr std::string_view kHitSound = "audio_exp_1007_3";

class BuyHorse : public UiSceneTest {
protected:
    BuyHorse() { createSampleModels(globals); }

    /// Horses whose hits are at the given places, counted from 1.
    static std::vector<Horse> horses(int count, std::vector<int> hits = {}) {
        std::vector<Horse> list;
        // Ranks wrap after nine, so horse 10 is a 1 again and longer lists still use valid tiles.
        for (int k = 1; k <= count; ++k)
            list.push_back({Tile{Suit::Dots, (k - 1) % 9 + 1}, std::ranges::find(hits, k) != hits.end()});
        return list;
    }

    // The reference is valid only while the panel lives, and the callback writes to this fixture.
    BuyHorseAnim& play(std::vector<Horse> list) {
        auto& anim = root().add<BuyHorseAnim>();
        anim.play(BuyHorseParams{.pos = {640, 360},
                                 .horseResult = std::move(list),
                                 .callback = [this] { ++calls; },
                                 .tip = "摸马中，祝您好运！"});
        return anim;
    }

    // The tiles exist from the start but hidden, so visibility tells how many have turned up.
    static int shown(const BuyHorseAnim& anim) {
        return static_cast<int>(std::ranges::count_if(anim.tiles(), [](Card* tile) { return tile->getVisible(); }));
    }

    int calls = 0;
};

TEST_F(BuyHorse, TilesTurnUpOneATickHitsCountAndFlashAndTheResultFollowsTheHold) {
    Handle<BuyHorseAnim> anim = play(horses(6, {2, 5}));
    EXPECT_EQ(shown(*anim), 0);
    const std::vector<std::pair<int, int>> timeline{{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}};
    for (const auto& [tiles, hits] : timeline) {
        advance(BuyHorseAnim::kTick);
        EXPECT_EQ(shown(*anim), tiles) << "at tick " << tiles;
        EXPECT_EQ(anim->hits(), hits) << "at tick " << tiles;
    }
    EXPECT_EQ(machine.audio.timesPlayed(kHitSound), 2);
    // The misses are darkened, the hits keep their colour.
    const auto tiles = anim->tiles();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        // Places 2 and 5 counted from 1 are indices 1 and 4 here.
        const bool hit = k == 1 || k == 4;
        EXPECT_EQ(tiles[k]->getBackground().getColor() == (Color{200, 200, 200}), !hit) << k;
    }
    EXPECT_TRUE(anim->flashes().empty());
    // The flashes start one tick after the sixth tile, at tick 7.
    advance(BuyHorseAnim::kTick + kSlack);
    EXPECT_EQ(anim->flashes().size(), 2u) << "the two hits flash";
    advance(1200ms);
    EXPECT_TRUE(anim->flashes().empty()) << "a flash goes after its last frame";

    // The result comes at (6 + 11) ticks, once, and the panel goes with it.
    advance(BuyHorseAnim::kTick * 17 - BuyHorseAnim::kTick * 7 - 1200ms - kSlack * 2);
    // The clock stands at 7 ticks + 20 ms + 1200 ms + 10 ticks - 1200 ms - 40 ms, which is 17
    // ticks less 20 ms.
    EXPECT_EQ(calls, 0);
    advance(kSlack * 2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(anim);
    advance(2s);
    EXPECT_EQ(calls, 1);
}

TEST_F(BuyHorse, ThePanelHasRoomForEightTilesAndGrowsForMore) {
    BuyHorseAnim& few = play(horses(3));
    const float step = few.tiles()[0]->getSize().width - 5;
    // Three tiles still get eight steps; the 240 is a margin of 120 on each side.
    EXPECT_FLOAT_EQ(few.panelWidth(), step * 8 + 240);
    BuyHorseAnim& many = play(horses(12));
    EXPECT_FLOAT_EQ(many.panelWidth(), step * 12 + 240);
    // Every tile lies on the panel.
    for (Card* tile : many.tiles()) EXPECT_LE(tile->getOriginPos().x + step, many.panelWidth() - 120 + 1);
}

TEST_F(BuyHorse, WithoutAHitNothingSoundsOrFlashesAndTheResultStillComes) {
    Handle<BuyHorseAnim> anim = play(horses(2));
    advance(BuyHorseAnim::kTick * 4 + kSlack);
    EXPECT_EQ(machine.audio.timesPlayed(kHitSound), 0);
    EXPECT_TRUE(anim->flashes().empty());
    EXPECT_EQ(anim->hits(), 0);
    // Two tiles bring the result at 2 + 11 = 13 ticks, and 4 + 9 reaches it.
    advance(BuyHorseAnim::kTick * 9);
    EXPECT_EQ(calls, 1);
}

TEST_F(BuyHorse, APanelThatGoesEarlyNeverCallsAndTouchesReachNothingBelow) {
    int below = 0;
    auto& button = root().add<Node>();
    // Covers the whole scene and is added before the panel, so a tap the panel let through would
    // count.
    button.setSize(1280, 720);
    button.setEventTouch([&below] { ++below; });
    Handle<BuyHorseAnim> anim = play(horses(3, {1}));
    advance(BuyHorseAnim::kTick);
    tapAt({100, 100});
    tapAt({640, 360});
    EXPECT_EQ(below, 0);
    anim->destroy();
    advance(10s);
    EXPECT_EQ(calls, 0);
}

TEST_F(BuyHorse, ATileByteThatNamesNoFaceShowsTheBodyAlone) {
    BuyHorseAnim& anim = play({{Tile{0x6f}, true}, {Tile{0x12}, false}});
    // Two ticks turn up both tiles, so the empty face is not just a tile still hidden.
    advance(BuyHorseAnim::kTick * 2);
    EXPECT_EQ(anim.tiles()[0]->getFaceFrame(), "");
    EXPECT_NE(anim.tiles()[1]->getFaceFrame(), "");
}

} // namespace
} // namespace mj
