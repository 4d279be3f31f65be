#include "screens/common/animation_particles.h"

#include "anim/particle/particle_system.h"
#include "base/files.h"
#include "engine/pictures.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "support/scene_test.h"
#include "tools/props/sample_models.h"

namespace mj {
namespace {

class Particles : public SceneTest {
protected:
    Particles() {
        globals.create<Pictures>(assetDirectory());
        createSampleModels(globals);
        globals.create<ParticleSystem>();
        globals.create<AnimationParticles>();
    }
    ~Particles() override { AnimationParticles::stopDropSnow(); }
};

TEST_F(Particles, ANewCoinRainReplacesOneStillFallingAndEachRingsGold) {
    AnimationParticles::play(AnimationParticles::DropCoin);
    const Handle<ParticleNode> first = AnimationParticles::coinEmitter();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isWithin(root()));
    EXPECT_EQ(first->getLevel(), AnimationParticles::kLevel);
    EXPECT_FALSE(first->isPaused());
    EXPECT_GE(first->particles().size(), 50U);
    EXPECT_LT(first->particles().size(), 70U);
    advance(300ms);
    AnimationParticles::play(AnimationParticles::DropCoin);
    EXPECT_FALSE(first);
    EXPECT_TRUE(AnimationParticles::coinEmitter());
    EXPECT_EQ(machine.audio.timesPlayed("audio_get_gold"), 2);
    // The coins fall over the whole width from above the top edge.
    for (const auto& coin : AnimationParticles::coinEmitter()->particles()) {
        EXPECT_LT(coin->m_y, 0);
        EXPECT_LE(coin->m_x, kScreenSize.width);
    }
    advance(1s);
    bool onScreen = false;
    for (const auto& coin : AnimationParticles::coinEmitter()->particles())
        onScreen = onScreen || (coin->m_active && coin->m_y > 0 && coin->m_y < kScreenSize.height);
    EXPECT_TRUE(onScreen);
}

TEST_F(Particles, SnowFallsFromTwoEmittersUntilStopped) {
    AnimationParticles::play(AnimationParticles::DropSnow);
    AnimationParticles::play(AnimationParticles::DropSnow);
    EXPECT_EQ(AnimationParticles::snowEmitters(), 2);
    int onRoot = 0;
    for (DrawingBase* child : root().getChildren()) onRoot += dynamic_cast<ParticleNode*>(child) ? 1 : 0;
    EXPECT_EQ(onRoot, 2) << "the earlier snowfall went";
    advance(2s);
    EXPECT_EQ(machine.audio.timesPlayed("audio_get_gold"), 0) << "snow is silent";
    AnimationParticles::stopDropSnow();
    EXPECT_EQ(AnimationParticles::snowEmitters(), 0);
    EXPECT_TRUE(root().getChildren().empty());
}

TEST_F(Particles, AnotherEffectOrNoneStartsNothing) {
    AnimationParticles::play(3);
    AnimationParticles::play(std::nullopt);
    EXPECT_TRUE(root().getChildren().empty());
    EXPECT_EQ(AnimationParticles::coinEmitter(), nullptr);
}

} // namespace
} // namespace mj
