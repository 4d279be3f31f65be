// A stream of coins from one point to another: the friend room's big winner tipping the room's master.
#pragma once

#include "anim/animation_base.h"

namespace mj {

/// What `AnimationCoinFly::play` takes. Points are in the parent's frame.
struct CoinFlyParams {
    Vec2 from{};
    Vec2 to{};
    /// Before the coins show at `from`.
    Millis delay = 1500ms;
};

/// Fifteen stacked coins show at `from` after the delay and leave one by one for `to`; the stream goes 700 ms after
/// the last has left. It plays once: a further `play` is ignored, so a newer tip needs a new stream.
class AnimationCoinFly : public Animation<CoinFlyParams> {
public:
    static constexpr AnimationTag kTag = AnimationTag::CoinFly;
    static constexpr int kCoins = 15;
    static constexpr Millis kGap = 50ms;
    static constexpr Millis kFlight = 500ms;
    static constexpr Millis kLinger = 700ms;
    static constexpr Size kSize{44, 44};
    static constexpr const char* kCoin = "lobby/lobby_recharge_icon.png";
    static constexpr int kCoinSlot = 0;

    void play(const CoinFlyParams& params) override;
    /// The stream is spent: it goes at once.
    void stop() override;
    void release() override { stop(); }

    bool playing() const { return m_playing; }

private:
    void fly();

    Vec2 m_flight{};
    bool m_playing = false;
    Scope m_steps{*this};
};

} // namespace mj
