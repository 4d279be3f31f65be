// The particle effects over the whole screen: coins that rain whenever the player is awarded coins, and a snowfall.
#pragma once

#include "base/global.h"
#include "base/owner.h"

#include <array>
#include <optional>

namespace mj {

class ParticleNode;

/// A service of each game, which remembers that game's emitters; they hang on its screen's root and end with it.
class AnimationParticles : public Singleton<AnimationParticles> {
public:
    enum Effect : int { DropCoin = 1, DropSnow = 2 };
    /// Over popups and the rest of the screen.
    static constexpr int kLevel = 60;
    static constexpr double kCoinRotation = 4;
    static constexpr double kCoinScale = 0.8;
    static constexpr int kCoinFrames = 7;
    static constexpr int kSnowFlakes = 40;

    /// `DropCoin` rains coins in place of a rain still falling, with the gold sound; `DropSnow` starts a snowfall
    /// in place of one that falls. Without an effect it logs; another number does nothing.
    static void play(std::optional<int> effect);
    /// Ends the snowfall, if one falls.
    static void stopDropSnow();

    /// The emitter of the last coin rain, while it lasts.
    static ParticleNode* coinEmitter();
    /// How many snow emitters there are now.
    static int snowEmitters();

private:
    void dropCoin();
    void dropSnow();

    Handle<ParticleNode> m_coinRain;
    std::array<Handle<ParticleNode>, 2> m_snowfall;
};

} // namespace mj
