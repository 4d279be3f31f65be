#include "anim/particle/particle_kinds.h"
#include "anim/particle/particle_system.h"
#include "base/files.h"
#include "engine/pictures.h"
#include "platform/bitmap.h"
#include "support/scene_test.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

// Falls one unit a tick and ends after `life` updates.
class Dropping : public ParticleBase {
public:
    explicit Dropping(int life) : m_life(life) {}
    void init(int slot, ParticleNode&, std::optional<int>) override {
        m_active = true;
        m_x = 10.0 * slot;
        m_y = 0;
        m_left = m_life;
    }
    void update(ParticleNode&, int) override {
        m_y += 1;
        m_alpha = 0.5;
        if (--m_left <= 0) {
            m_active = false;
            m_scale = 0;
        }
    }

private:
    int m_life;
    int m_left = 0;
};

ParticleKind dropping(int life) {
    return [life] { return std::make_unique<Dropping>(life); };
}

class ParticleTest : public SceneTest {
protected:
    ParticleTest() {
        globals.create<Pictures>(assetDirectory());
        Pictures::getInstance().add("a.png", Bitmap::filled({20, 10}, kWhite));
    }
    ~ParticleTest() override { ParticleSystem::releaseInstance(); }
    ParticleSystem& system = ParticleSystem::getInstance();
};

int activeCount(const ParticleNode& node) {
    int count = 0;
    for (const auto& particle : node.particles()) count += particle->m_active ? 1 : 0;
    return count;
}

TEST_F(ParticleTest, NeedsAFileAndAKind) {
    EXPECT_EQ(system.create("", dropping(5), 0, 0, false, kParticleTypeForever, 40, {}), nullptr);
    EXPECT_EQ(system.create("coin.png", nullptr, 0, 0, false, kParticleTypeForever, 40, {}), nullptr);
}

TEST_F(ParticleTest, IndexesFollowTheLargest) {
    auto* one = system.create("a.png", dropping(5), 0, 0, false, kParticleTypeForever, 4, {});
    auto* two = system.create("a.png", dropping(5), 0, 0, false, kParticleTypeForever, 4, {});
    auto* three = system.create("a.png", dropping(5), 0, 0, false, kParticleTypeForever, 4, {});
    EXPECT_EQ(one->index(), 1);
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
    for (int i = 0; i < 20; ++i) system.update(1);
    EXPECT_EQ(activeCount(*node), 3);
    EXPECT_EQ(node->mesh().indices.size(), 18U);
    EXPECT_EQ(node->mesh().vertices.size(), 12U);

    auto* shortLived = system.create("a.png", dropping(3), 0, 0, false, kParticleTypeForever, 2, {});
    shortLived->start();
    for (int i = 0; i < 40; ++i) system.update(1);
    EXPECT_EQ(shortLived->particles().size(), 2U) << "dead slots are reused";
}

TEST_F(ParticleTest, BlastBurstsTwiceThenStops) {
    auto* node = system.create("a.png", dropping(1000), 0, 0, false, kParticleTypeBlast, 63.7, {});
    EXPECT_EQ(activeCount(*node), 63);
    EXPECT_TRUE(node->isPaused());
    system.update(1);
    system.update(1);
    EXPECT_EQ(node->particles().size(), 63U) << "paused until resumed";
    node->resume();
    system.update(1);
    system.update(1);
    EXPECT_EQ(node->particles().size(), 126U);
    for (int i = 0; i < 10; ++i) system.update(1);
    EXPECT_EQ(node->particles().size(), 126U);
}

TEST_F(ParticleTest, PauseAllKeepsTheParity) {
    system.update(1);
    int parity = system.tickParity();
    system.pauseAll();
    system.update(1);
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
    for (int i = 1; i < 4; ++i) EXPECT_EQ(corners[i], corners[0]);
    EXPECT_EQ(node->mesh().colors.size(), 4U) << "the second burst reuses the dead slot";
    EXPECT_EQ(node->mesh().colors[3].a, 0.5);
    EXPECT_EQ(node->mesh().colors[3].r, 1);
}

TEST_F(ParticleTest, QuadsFollowScaleAndRotation) {
    EXPECT_EQ(system.create("a.png", dropping(1), 0, 0, false, kParticleTypeForever, 1, {})->m_texW, 20);
    auto* node = system.create("a.png", dropping(1000), 0, 0, false, kParticleTypeBlast, 1, {});
    node->stop();
    node->resume();
    system.update(1);
    const auto& corners = node->mesh().vertices;
    EXPECT_EQ(corners[0], (Vec2{-10, -4}));
    EXPECT_EQ(corners[2], (Vec2{10, 6}));
    node->particles()[0]->m_rotation = 90;
    system.update(1);
    EXPECT_NEAR(corners[0].x, 5, 1e-4);
    EXPECT_NEAR(corners[0].y, -8, 1e-4);
}

TEST_F(ParticleTest, TheSystemTimerDrivesEmitters) {
    auto* node = system.create("a.png", dropping(1000), 0, 0, false, kParticleTypeForever, 5, {});
    node->start();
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
    EXPECT_EQ(system.create("a.png", dropping(1), 0, 0, false, kParticleTypeForever, 1, {})->index(), 1);
}

TEST_F(ParticleTest, CoinFallsBouncesOnceAndEnds) {
    auto* node = system.create("a.png", [] { return std::make_unique<ParticleMoney>(); }, 0, 0, false,
                               kParticleTypeBlast, 1, {{"h", 360}, {"w", 1280}, {"scale", 0.8}, {"maxIndex", 7}});
    auto& coin = static_cast<ParticleMoney&>(*node->particles()[0]);
    EXPECT_LE(coin.m_y, -1);
    EXPECT_GE(coin.m_y, -540);
    EXPECT_EQ(coin.m_scale, 0.8);
    coin.place(-300, 30);
    coin.update(*node, 0);
    EXPECT_DOUBLE_EQ(coin.m_y, -270);
    EXPECT_DOUBLE_EQ(coin.speed(), 30.2);

    coin.place(700, 40);
    coin.update(*node, 0);
    EXPECT_DOUBLE_EQ(coin.speed(), -20.1);
    EXPECT_DOUBLE_EQ(coin.gravity(), 0.8);
    int updates = 0;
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
    double y = flake.m_y;
    flake.update(*node, 0);
    EXPECT_NEAR(flake.m_y - y, 0.2, 1e-9);
    y = flake.m_y;
    flake.update(*node, 0);
    EXPECT_NEAR(flake.m_y - y, 2.2, 1e-9);
}

} // namespace
} // namespace mj
