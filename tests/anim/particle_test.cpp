/*
 * Drives particle emitters by hand and through the system's timer, and checks when particles are
 * born, how they move and what quads are written for them. A particle of known motion serves the
 * emitter tests, while the real kinds are mostly stepped one update at a time. An emitter ends
 * with the node it hangs under, but it is numbered and updated by the system that made it, so both
 * ties are tested. Random starting values are checked by ranges, by sets over many slots, or by
 * making the particle again until it fits.
 */
#include "anim/particle/particle_kinds.h"
#include "anim/particle/particle_system.h"
#include "base/files.h"
#include "engine/pictures.h"
#include "platform/bitmap.h"
#include "support/scene_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace mj {
namespace {

// Falls one unit a tick and ends after `life` updates.
class Dropping : public ParticleBase {
public:
    explicit Dropping(int life) : m_life(life) {}
    // Also runs when a dead slot is used again, so the life is counted afresh; with the old count
    // left at 0 the particle would end on its first update. Slots start 10 units apart.
    void init(int slot, ParticleNode&, std::optional<int>) override {
        m_active = true;
        m_x = 10.0 * slot;
        m_y = 0;
        m_left = m_life;
    }
    void update(ParticleNode&, int) override {
        m_y += 1;
        m_alpha = 0.5;
        // A life of 1 ends on the first update. The scale of 0 then shrinks the quad to a point.
        if (--m_left <= 0) {
            m_active = false;
            m_scale = 0;
        }
    }

private:
    int m_life;
    int m_left = 0;
};

// A kind is a factory, since each slot needs an object of its own. The life is captured by value,
// so the kind can outlive this call.
ParticleKind dropping(int life) {
    return [life] { return std::make_unique<Dropping>(life); };
}

class ParticleTest : public SceneTest {
protected:
    ParticleTest() {
        globals.create<Pictures>(assetDirectory());
        // Half of 20 by 10 is what the corner checks below add and subtract.
        Pictures::getInstance().add("a.png", Bitmap::filled({20, 10}, kWhite));
    }
    // A member initializer runs before the constructor's body, so the system is made before
    // Pictures exists and must not need it yet.
    ParticleSystem& system = globals.create<ParticleSystem>();
};

// Dead particles stay in the list until their slot is used again, so the list's size would count
// too many.
int activeCount(const ParticleNode& node) {
    int count = 0;
    for (const auto& particle : node.particles()) count += particle->m_active ? 1 : 0;
    return count;
}

TEST_F(ParticleTest, NeedsAFileAndAKind) {
    // An empty file name, a missing kind and an empty atlas are each refused with null.
    EXPECT_EQ(system.create("", dropping(5), 0, 0, false, kParticleTypeForever, 40, {}), nullptr);
    EXPECT_EQ(system.create("coin.png", nullptr, 0, 0, false, kParticleTypeForever, 40, {}), nullptr);
    EXPECT_EQ(system.create(ParticleAtlas{}, dropping(5), 0, 0, false, kParticleTypeForever, 40, {}), nullptr);
}

TEST_F(ParticleTest, IndexesFollowTheLargest) {
    auto* one = system.create("a.png", dropping(5), 0, 0, false, kParticleTypeForever, 4, {});
    auto* two = system.create("a.png", dropping(5), 0, 0, false, kParticleTypeForever, 4, {});
    auto* three = system.create("a.png", dropping(5), 0, 0, false, kParticleTypeForever, 4, {});
    EXPECT_EQ(one->index(), 1);
    // With 2 gone the largest number is still 3, so the next emitter gets 4 and the gap is not
    // filled. Without 3 the largest is 4, and the next gets 5.
    two->destroy();
    EXPECT_EQ(system.create("a.png", dropping(5), 0, 0, false, kParticleTypeForever, 4, {})->index(), 4);
    three->destroy();
    EXPECT_EQ(system.create("a.png", dropping(5), 0, 0, false, kParticleTypeForever, 4, {})->index(), 5);
}

TEST_F(ParticleTest, ForeverEmitterFillsEverySecondTickAndReusesSlots) {
    auto* node = system.create("a.png", dropping(1000), 0, 0, false, kParticleTypeForever, 3, {});
    system.update(1);
    EXPECT_EQ(node->particles().size(), 0U) << "created stopped";
    node->start();
    // One birth every second tick gives about ten chances in 20 updates, more than enough to fill
    // the three places.
    for (int i = 0; i < 20; ++i) system.update(1);
    EXPECT_EQ(activeCount(*node), 3);
    // Each quad takes two triangles of three indices and four corners: 3 * 6 = 18 and 3 * 4 = 12.
    EXPECT_EQ(node->mesh().indices.size(), 18U);
    EXPECT_EQ(node->mesh().vertices.size(), 12U);

    // A life of 3 updates means many deaths in 40, yet the list must not grow beyond the two
    // places.
    auto* shortLived = system.create("a.png", dropping(3), 0, 0, false, kParticleTypeForever, 2, {});
    shortLived->start();
    for (int i = 0; i < 40; ++i) system.update(1);
    EXPECT_EQ(shortLived->particles().size(), 2U) << "dead slots are reused";
}

TEST_F(ParticleTest, BlastBurstsTwiceThenStops) {
    // The first burst comes with the creation itself, and a count with a fraction is cut down:
    // 63.7 gives 63.
    auto* node = system.create("a.png", dropping(1000), 0, 0, false, kParticleTypeBlast, 63.7, {});
    EXPECT_EQ(activeCount(*node), 63);
    EXPECT_TRUE(node->isPaused());
    system.update(1);
    system.update(1);
    EXPECT_EQ(node->particles().size(), 63U) << "paused until resumed";
    node->resume();
    system.update(1);
    system.update(1);
    // The second burst adds 63 new slots because the first 63 particles are still alive; the
    // updates that follow add none.
    EXPECT_EQ(node->particles().size(), 126U);
    for (int i = 0; i < 10; ++i) system.update(1);
    EXPECT_EQ(node->particles().size(), 126U);
}

TEST_F(ParticleTest, PauseAllKeepsTheParity) {
    system.update(1);
    int parity = system.tickParity();
    system.pauseAll();
    system.update(1);
    // An update while everything is paused does not count as a tick, so emitters go on in the same
    // rhythm afterwards.
    EXPECT_EQ(system.tickParity(), parity);
    system.resumeAll();
    system.update(1);
    EXPECT_NE(system.tickParity(), parity);
}

TEST_F(ParticleTest, ADyingParticleCollapsesToAPoint) {
    auto* node = system.create("a.png", dropping(1), 0, 0, true, kParticleTypeBlast, 1, {});
    node->resume();
    system.update(1);
    const auto& corners = node->mesh().vertices;
    // Scale 0 brings all four corners together. The quad stays in the mesh but covers no area.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(corners[i], corners[0]);
    EXPECT_EQ(node->mesh().colors.size(), 4U) << "the second burst reuses the dead slot";
    EXPECT_EQ(node->mesh().colors[3].a, 0.5);
    EXPECT_EQ(node->mesh().colors[3].r, 1);
}

TEST_F(ParticleTest, QuadsFollowScaleAndRotation) {
    EXPECT_EQ(system.create("a.png", dropping(1), 0, 0, false, kParticleTypeForever, 1, {})->m_texW, 20);
    auto* node = system.create("a.png", dropping(1000), 0, 0, false, kParticleTypeBlast, 1, {});
    // Stopped so that no second burst comes, then resumed so that the one particle is still
    // updated.
    node->stop();
    node->resume();
    system.update(1);
    const auto& corners = node->mesh().vertices;
    // After one update the particle stands at (0, 1), so the corners lie 10 to each side and 5
    // above and below: (-10, -4) and (10, 6).
    EXPECT_EQ(corners[0], (Vec2{-10, -4}));
    EXPECT_EQ(corners[2], (Vec2{10, 6}));
    node->particles()[0]->m_rotation = 90;
    system.update(1);
    // The second update brings y to 2. The corner (-10, -5) turned by 90 degrees becomes (5, -10),
    // and with the position added (5, -8).
    EXPECT_NEAR(corners[0].x, 5, 1e-4);
    EXPECT_NEAR(corners[0].y, -8, 1e-4);
}

TEST_F(ParticleTest, TheSystemTimerDrivesEmitters) {
    auto* node = system.create("a.png", dropping(1000), 0, 0, false, kParticleTypeForever, 5, {});
    node->start();
    // No update is called by hand here: only the stepped clock can have driven the emitter.
    advance(200ms);
    EXPECT_GT(activeCount(*node), 0);
}

TEST_F(ParticleTest, EmittersEndWithTheirNode) {
    auto& room = root().add<Node>();
    auto* node = system.create("a.png", dropping(1000), 0, 0, false, kParticleTypeForever, 5, {});
    room.addChild(*node);
    node->start();
    room.destroy();
    advance(100ms);
    // Number 1 again shows that the system dropped the emitter which ended with its parent.
    EXPECT_EQ(system.create("a.png", dropping(1), 0, 0, false, kParticleTypeForever, 1, {})->index(), 1);
}

TEST_F(ParticleTest, AnEmitterLeavesTheManagerThatMadeItWhicheverGameIsInPlaceAsItEnds) {
    // Two games that take turns in one process, each with a manager of its own.
    GlobalScope mine;
    GlobalScope theirs;
    Globals myServices;
    Globals theirServices;
    // A manager is created, used and cleared while its own game is in place, so each of these
    // steps is wrapped in enter and leave.
    mine.enter();
    ParticleSystem& myManager = myServices.create<ParticleSystem>();
    mine.leave();
    theirs.enter();
    ParticleSystem& theirManager = theirServices.create<ParticleSystem>();
    auto* theirRain = theirManager.create("a.png", dropping(1000), 0, 0, false, kParticleTypeForever, 5, {});
    theirs.leave();
    mine.enter();
    const Handle<ParticleNode> myRain =
        myManager.create("a.png", dropping(1000), 0, 0, false, kParticleTypeForever, 5, {});
    // Each manager numbers from 1, so both emitters have the same number. If the ending emitter
    // were removed from whichever manager is in place, theirs would be dropped instead of mine.
    ASSERT_EQ(myRain->index(), theirRain->index());
    EXPECT_EQ(myRain->system(), &myManager);
    mine.leave();

    // Mine ends while the other game's services are in place, as when its frame destroys what mine left.
    theirs.enter();
    myRain->destroy();
    // Destroyed nodes are freed here, still with the other game in place, which is the moment this
    // test is about.
    freeDestroyed();
    theirRain->start();
    theirManager.update(1);
    EXPECT_GT(activeCount(*theirRain), 0) << "the other game's emitter of the same number is still driven";
    theirs.leave();
    mine.enter();
    myManager.update(1);
    EXPECT_EQ(myManager.create("a.png", dropping(1), 0, 0, false, kParticleTypeForever, 1, {})->index(), 1)
        << "mine has forgotten its emitter";
    myServices.clear();
    mine.leave();
    theirs.enter();
    theirServices.clear();
    theirs.leave();
}

TEST_F(ParticleTest, CoinFallsBouncesOnceAndEnds) {
    auto* node = system.create("a.png", [] { return std::make_unique<ParticleMoney>(); }, 0, 0, false,
                               kParticleTypeBlast, 1, {{"h", 360}, {"w", 1280}, {"scale", 0.8}, {"maxIndex", 7}});
    auto& coin = static_cast<ParticleMoney&>(*node->particles()[0]);
    // The start is random, from just above the top edge up to one and a half heights above it: 1.5
    // * 360 = 540.
    EXPECT_LE(coin.m_y, -1);
    EXPECT_GE(coin.m_y, -540);
    EXPECT_EQ(coin.m_scale, 0.8);
    coin.place(-300, 30);
    coin.update(*node, 0);
    // The coin moves by its old speed first and only then gains its gravity: -300 + 30 = -270,
    // then 30 + 0.2 = 30.2.
    EXPECT_DOUBLE_EQ(coin.m_y, -270);
    EXPECT_DOUBLE_EQ(coin.speed(), 30.2);

    coin.place(700, 40);
    coin.update(*node, 0);
    // The bounce turns the speed round and halves it after gravity is added: -(40 + 0.2) / 2 =
    // -20.1. From then on gravity is 0.8, and the coin falls until it ends.
    EXPECT_DOUBLE_EQ(coin.speed(), -20.1);
    EXPECT_DOUBLE_EQ(coin.gravity(), 0.8);
    int updates = 0;
    // The limit keeps a coin that does not end from hanging the test.
    while (coin.m_active && updates < 1000) {
        coin.update(*node, 0);
        ++updates;
    }
    EXPECT_FALSE(coin.m_active);
    EXPECT_EQ(coin.m_scale, 0);
    EXPECT_GE(coin.m_y, 750);
}

TEST_F(ParticleTest, SnowMovesAFifthThenTwoAndAFifth) {
    auto* node = system.create("a.png", [] { return std::make_unique<ParticleSnow>(); }, 0, 0, false,
                               kParticleTypeBlast, 1, {{"h", 800}, {"w", 1280}, {"rotation", 4}});
    auto& flake = *node->particles()[0];
    // Steps are measured as differences, so the height at which the flake starts does not matter.
    double y = flake.m_y;
    flake.update(*node, 0);
    EXPECT_NEAR(flake.m_y - y, 0.2, 1e-9);
    y = flake.m_y;
    flake.update(*node, 0);
    EXPECT_NEAR(flake.m_y - y, 2.2, 1e-9);
}

TEST_F(ParticleTest, CoinsStepThroughTheAtlasFramesAboutFiveUpdatesAFrame) {
    auto* node = system.create(ParticleAtlas{"coin_pin"}, particleKind<ParticleMoney>(), 0, 0, false,
                               kParticleTypeBlast, 1, {{"h", 360}, {"w", 1280}, {"maxIndex", 7}});
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->m_texW, Pictures::getInstance().find("coin_pin/1.png").sprite.size.width);
    EXPECT_EQ(node->mesh().sprite.region, (Rect{0, 0, 1, 1})) << "the coordinates are the frames' own";
    auto& coin = static_cast<ParticleMoney&>(*node->particles()[0]);
    // The first frame is drawn at random; a coin is made again until it starts where the case needs.
    const auto framesFrom = [&](int first, int updates) {
        for (int tries = 0; tries < 1000 && coin.m_index != first; ++tries) coin.init(0, *node, std::nullopt);
        EXPECT_EQ(coin.m_index, first);
        // Far above the area and at rest, so that the coin neither bounces nor ends while its
        // frames are counted.
        coin.place(-100000, 0);
        std::string shown;
        for (int update = 0; update < updates; ++update) {
            coin.update(*node, 0);
            shown += std::to_string(*coin.m_index);
        }
        return shown;
    };
    // Frame 2 lasts four updates here and the others five, so 5 + 4 + 5 * 5 = 34 updates pass
    // before frame 1 comes round again for the last two.
    EXPECT_EQ(framesFrom(1, 36), "11111222233333444445555566666777771"
                                 "1");
    // After the last frame, maxIndex, the count goes back to 1 and not to 0.
    EXPECT_EQ(framesFrom(7, 6), "777711");
}

TEST_F(ParticleTest, AFramesCoordinatesFollowTheParticle) {
    auto* node =
        system.create(ParticleAtlas{"coin_pin"}, dropping(1000), 0, 0, false, kParticleTypeBlast, 1, {{"maxIndex", 7}});
    ASSERT_NE(node, nullptr);
    node->stop();
    node->resume();
    const Rect third = Pictures::getInstance().find("coin_pin/3.png").sprite.region;
    // Set by hand, because the dropping particle does not choose a frame itself.
    node->particles()[0]->m_index = 3;
    system.update(1);
    EXPECT_EQ(node->mesh().textureCoords[0], third.origin());
    // Corner 2 lies opposite corner 0, so these two fix the whole rectangle of the frame.
    EXPECT_EQ(node->mesh().textureCoords[2], (Vec2{third.x + third.width, third.y + third.height}));
}

TEST_F(ParticleTest, RadialLinesPointBySlotBrightenThenFadeOverTwentyFiveUpdates) {
    std::vector<double> angles;
    // Slots 24 and 25 give the angles of slots 0 and 1 again, so directions repeat once the circle
    // is full.
    for (const int slot : {0, 1, 2, 3, 4, 5, 24, 25}) angles.push_back(ParticleRadialLine::angleOf(slot));
    EXPECT_EQ(angles, (std::vector<double>{0, 10, 35, 45, 55, 80, 0, 10}));

    auto* node =
        system.create("a.png", particleKind<ParticleRadialLine>(), 100, 50, true, kParticleTypeBlast, 6, {{"r", 250}});
    EXPECT_EQ(node->mesh().colors[0], (Tint{1, 1, 1, 0})) << "starts unseen";
    auto& ray = static_cast<ParticleRadialLine&>(*node->particles()[3]);
    // Slot 3 points at 45 degrees and starts 18 units out along its line, while slot 1 starts on
    // the emitter's own x.
    EXPECT_NEAR(ray.m_x, 100 + 18 * std::cos(std::numbers::pi / 4), 1e-9) << "a diagonal starts off the origin";
    EXPECT_EQ(node->particles()[1]->m_x, 100);
    std::vector<double> alphas;
    int updates = 0;
    while (ray.m_active && updates < 100) {
        // The ray is updated with the number of its own slot, 3, because its direction depends on
        // it.
        ray.update(*node, 3);
        alphas.push_back(*ray.m_alpha);
        ++updates;
    }
    EXPECT_EQ(updates, 25);
    EXPECT_NEAR(alphas[0], 0, 1e-9);
    EXPECT_NEAR(*std::ranges::max_element(alphas), 1, 0.05);
    EXPECT_LT(alphas.back(), 0.2);
    // The distance from the origin is the 18 units of the start plus the radius of 250, both taken
    // along 45 degrees.
    EXPECT_NEAR(ray.m_x - 100, 18 * std::cos(std::numbers::pi / 4) + 250 * std::cos(std::numbers::pi / 4), 1e-6)
        << "travels its radius";
}

TEST_F(ParticleTest, FlowersSitOnTheAreasEdgeBySlotAndTurnTheEmittersWay) {
    auto* node = system.create("a.png", particleKind<ParticleFlower>(), 0, 0, false, kParticleTypeBlast, 8,
                               {{"w", 400}, {"h", 200}, {"rotation", -3}});
    std::vector<Vec2> places;
    for (const auto& flower : node->particles())
        places.push_back({static_cast<float>(flower->m_x), static_cast<float>(flower->m_y)});
    // The places are corners and edge middles of the 400 by 200 area, chosen by slot and not at
    // random. Slots 0 and 2 share a corner.
    EXPECT_EQ(places,
              (std::vector<Vec2>{{0, 0}, {0, 100}, {0, 0}, {200, 0}, {400, 0}, {400, 100}, {0, 200}, {200, 200}}));
    for (const auto& flower : node->particles()) EXPECT_GE(flower->m_scale, 0.2);
    // The quad is written at once, from its top left corner.
    EXPECT_EQ(node->mesh().vertices[4 * 5], (Vec2{400, 100}));
    auto& one = *node->particles()[0];
    one.update(*node, 0);
    one.update(*node, 0);
    // The emitter's rotation is added on each update with its sign kept: two updates of -3 give
    // -6.
    EXPECT_EQ(one.m_rotation, -6);
}

TEST_F(ParticleTest, BubblesRiseHalfTheAreaAndMayShrinkAway) {
    for (const bool shrinking : {false, true}) {
        auto* node = system.create("a.png", particleKind<ParticleBubble>(), 0, 0, false, kParticleTypeBlast, 1,
                                   {{"w", 300}, {"h", 400}, {"scaleFlag", shrinking ? 1.0 : 0.0}});
        auto& bubble = static_cast<ParticleBubble&>(*node->particles()[0]);
        // The start is random within the lowest quarter of the area's height of 400.
        EXPECT_GT(bubble.m_y, 300);
        EXPECT_LE(bubble.m_y, 400);
        EXPECT_FALSE(bubble.m_rotation);
        const double startY = bubble.m_y;
        const double startScale = bubble.m_scale;
        double lastAlpha = 1;
        while (bubble.m_active) {
            bubble.update(*node, 0);
            lastAlpha = *bubble.m_alpha;
            if (bubble.m_active && shrinking) {
                EXPECT_LE(bubble.m_scale, startScale);
            }
        }
        // The rise is half of 400. The tolerance of 5 allows for the last step, which need not
        // land exactly on it.
        EXPECT_NEAR(startY - bubble.m_y, 200, 5) << shrinking;
        EXPECT_NEAR(lastAlpha, 0.5, 0.05);
        if (!shrinking) {
            EXPECT_EQ(startScale, 1.0);
        }
    }
}

TEST_F(ParticleTest, FireworksLeaveTheOriginGrowingFromNothing) {
    // With 30 sparks it is practically certain that both directions come up, which the last check
    // needs.
    auto* node = system.create("a.png", particleKind<ParticleFireWork>(), 640, 360, false, kParticleTypeBlast, 30,
                               {{"w", 300}, {"h", 200}});
    bool up = false;
    bool down = false;
    for (const auto& particle : node->particles()) {
        auto& spark = static_cast<ParticleFireWork&>(*particle);
        EXPECT_EQ(spark.m_x, 640);
        EXPECT_EQ(spark.m_scale, 0);
        spark.update(*node, 0);
        EXPECT_GT(spark.m_scale, 0);
        up = up || spark.speedY() < 0;
        down = down || spark.speedY() > 0;
        while (spark.m_active) spark.update(*node, 0);
        // The area's width and height are the farthest a spark may get from the origin on each
        // axis; the tiny addition only absorbs rounding.
        EXPECT_LE(std::abs(spark.m_x - 640), 300 + 1e-6);
        EXPECT_LE(std::abs(spark.m_y - 360), 200 + 1e-6);
    }
    EXPECT_TRUE(up && down) << "both ways";
    EXPECT_EQ(node->mesh().vertices[0], (Vec2{640, 360})) << "collapsed";
}

TEST_F(ParticleTest, LeavesAndRainSwayAndSpinEitherWay) {
    const std::vector<std::pair<const char*, ParticleKind>> kinds{{"leaf", particleKind<ParticleLeaf>()},
                                                                  {"rain", particleKind<ParticleRain>()}};
    for (const auto& [name, kind] : kinds) {
        auto* node = system.create("a.png", kind, 0, 0, true, kParticleTypeBlast, 40,
                                   {{"w", 1280}, {"h", 720}, {"rotation", 5}});
        std::set<double> spins;
        for (std::size_t slot = 0; slot < node->particles().size(); ++slot) {
            auto& drop = static_cast<ParticleLife&>(*node->particles()[slot]);
            const double start = *drop.m_rotation;
            drop.update(*node, static_cast<int>(slot));
            // The start angle is taken off, so the set holds only the turn of one update. It must
            // be exactly the emitter's 5 either way, and 40 particles make it practically certain
            // that both signs occur.
            spins.insert(*drop.m_rotation - start);
            for (int update = 0; update < 30; ++update) {
                drop.update(*node, static_cast<int>(slot));
                // Compared as a string, since comparing two character pointers would compare
                // addresses and not text.
                if (std::string{name} == "leaf") {
                    EXPECT_GE(drop.speedY(), 2.2);
                }
            }
            EXPECT_LE(std::abs(drop.speedX()), 5.5) << name;
        }
        EXPECT_EQ(spins, (std::set<double>{-5, 5})) << name;
    }
}

TEST_F(ParticleTest, RainTakesItsColoursFromItsTable) {
    auto* node = system.create("a.png", particleKind<ParticleRain>(), 0, 0, true, kParticleTypeBlast, 30,
                               {{"w", 1280}, {"h", 720}});
    std::set<float> reds;
    for (std::size_t slot = 0; slot < node->particles().size(); ++slot) {
        // Colours are stored for each corner, four to a slot, so this is the first corner of the
        // slot's quad.
        const Tint corner = node->mesh().colors[4 * slot];
        EXPECT_EQ(corner.a, 1);
        EXPECT_TRUE(std::ranges::any_of(ParticleRain::colortable, [&](const Tint& row) {
            return row.r == corner.r && row.g == corner.g && row.b == corner.b;
        }));
        // Gathers the green channel; more than one value shows that the drops do not all take the
        // same row.
        reds.insert(corner.g);
    }
    EXPECT_GT(reds.size(), 1U);
}

TEST_F(ParticleTest, EveryKindLivesOutItsLifeAndEndsWithItsParent) {
    const std::vector<ParticleKind> kinds{particleKind<ParticleBubble>(), particleKind<ParticleFireWork>(),
                                          particleKind<ParticleFlower>(), particleKind<ParticleLeaf>(),
                                          particleKind<ParticleMoney>(),  particleKind<ParticleRadialLine>(),
                                          particleKind<ParticleRain>(),   particleKind<ParticleSnow>()};
    // One set of values serves all the kinds, each of which is created from it without values of
    // its own.
    const ParticleData data{{"w", 1280}, {"h", 720}, {"rotation", 4}, {"r", 200}, {"scale", 1}};
    for (const auto& kind : kinds) {
        for (const bool cutShort : {false, true}) {
            auto& parent = root().add<Node>();
            ParticleNode* node = system.create("a.png", kind, 640, 360, true, kParticleTypeForever, 20, data);
            parent.addChild(*node);
            node->start();
            const Handle<ParticleNode> kept = *node;
            advance(cutShort ? 300ms : 2s);
            EXPECT_GT(activeCount(*node), 0);
            if (cutShort) {
                parent.destroy();
                EXPECT_FALSE(kept);
                // Lets the system's timer run on after the emitter has gone, which must do no
                // harm.
                advance(100ms);
                continue;
            }
            // Stopping ends the births but not the living particles, so the active count can now
            // fall to 0.
            node->stop();
            EXPECT_TRUE(advanceUntil([&] { return activeCount(*node) == 0; }, 60s));
            // An infinite or undefined coordinate carries over into the sum, so one check covers
            // both.
            for (const Vec2& corner : node->mesh().vertices) EXPECT_TRUE(std::isfinite(corner.x + corner.y));
            parent.destroy();
        }
    }
}

} // namespace
} // namespace mj
