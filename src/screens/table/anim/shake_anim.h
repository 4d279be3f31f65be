// A general tremble of any drawing.
#pragma once

#include "anim/animation_base.h"

namespace mj {

/// Shakes `target` in place for a second and puts it back.
class AnimShake : public Animation<Handle<DrawingBase>> {
public:
    static constexpr AnimationTag kTag = AnimationTag::AnimShake;
    static constexpr Millis kTick = 50ms;
    static constexpr int kTicks = 21;

    void play(const Handle<DrawingBase>& target) override;
    void stop() override;

private:
    Handle<DrawingBase> m_target;
    Vec2 m_at{};
    int m_count = 0;
    Scope m_steps{*this};
};

} // namespace mj
