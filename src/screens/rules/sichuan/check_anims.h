// The seal over a seat found, at the end of a Sichuan hand, without a ready hand or still holding its lacking suit.
#pragma once

#include "anim/anim_manager.h"
#include "anim/animation_base.h"

#include <functional>
#include <optional>

namespace mj {

class Images;

/// What `AnimSCCha::play` takes.
struct SCChaParams {
    AnimSCChaType animType = AnimSCChaType::AnimChaDaJiao;
    /// Its centre on the screen; the screen's centre when absent.
    std::optional<Vec2> pos;
    std::function<void()> onComplete;
};

class AnimSCCha : public Animation<SCChaParams> {
public:
    static constexpr AnimationTag kTag = AnimationTag::AnimSCCha;
    static constexpr Millis kTick = 60ms;
    static constexpr int kFrames = 7;
    static constexpr int kEndTick = 26;

    void play(const SCChaParams& params) override;
    void stop() override;

private:
    void tick();

    std::function<void()> m_onComplete;
    int m_tick = 0;
    Handle<Images> m_frames;
    Scope m_steps{*this};
};

} // namespace mj
