/*
 * Starts and ends the coin rain and the snowfall, and keeps a handle to each emitter so that a new
 * effect can replace the old one. Callers go through the static methods, which work on the
 * singleton's handles.
 */
#include "screens/common/animation_particles.h"

#include "anim/particle/particle_kinds.h"
#include "base/log.h"
#include "engine/game_random.h"
#include "engine/screen_metrics.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_names.h"

#include <array>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("AnimationParticles");

void show(ParticleNode& emitter) {
    emitter.addToRoot();
    emitter.setLevel(AnimationParticles::kLevel);
}

} // namespace

void AnimationParticles::dropCoin() {
    // The old rain ends even if no new emitter can be made; in that case there is no sound either.
    m_coinRain.destroy();
    ParticleNode* rain =
        ParticleSystem::getInstance().create(ParticleAtlas{"coin_pin"}, particleKind<ParticleMoney>(), 0, 0, false,
                                             kParticleTypeBlast, 50 + 20 * GameRandom->real(),
                                             {{"h", display::height() / 2},
                                              {"w", display::width()},
                                              {"rotation", AnimationParticles::kCoinRotation},
                                              {"scale", AnimationParticles::kCoinScale},
                                              {"maxIndex", AnimationParticles::kCoinFrames}});
    if (!rain) return;
    rain->resume();
    show(*rain);
    m_coinRain = *rain;
    if (kEffectPlayer) kEffectPlayer->play(Effects::AudioGetGold);
}

void AnimationParticles::dropSnow() {
    stopDropSnow();
    // The index of a picture is also its emitter's place in `m_snowfall`, so both arrays need the
    // same length.
    const std::array<const char*, 2> flakes{"animation/snow/snow_1.png", "animation/snow/snow_2.png"};
    for (std::size_t i = 0; i < flakes.size(); ++i) {
        ParticleNode* snow = ParticleSystem::getInstance().create(
            std::string{flakes[i]}, particleKind<ParticleSnow>(), 0, 0, false, kParticleTypeForever,
            AnimationParticles::kSnowFlakes, {{"h", 800.0}, {"w", display::width()}, {"rotation", 4}, {"scale", 1}});
        // One failed emitter does not stop the other; its handle stays empty, as cleared above.
        if (!snow) continue;
        snow->start();
        show(*snow);
        m_snowfall[i] = *snow;
    }
}

void AnimationParticles::play(std::optional<int> effect) {
    if (!effect) {
        logger.printInfo("离子动画类型为空!!");
        return;
    }
    // The two tests exclude each other, and a number that matches neither falls through without
    // effect.
    if (*effect == DropCoin) getInstance().dropCoin();
    if (*effect == DropSnow) getInstance().dropSnow();
}

void AnimationParticles::stopDropSnow() {
    for (Handle<ParticleNode>& snow : getInstance().m_snowfall) {
        snow.destroy();
        snow = nullptr;
    }
}

ParticleNode* AnimationParticles::coinEmitter() {
    return getInstance().m_coinRain.get();
}

int AnimationParticles::snowEmitters() {
    int count = 0;
    // An empty handle counts as zero, so the result runs from 0 to 2.
    for (const Handle<ParticleNode>& snow : getInstance().m_snowfall) count += snow ? 1 : 0;
    return count;
}

} // namespace mj
