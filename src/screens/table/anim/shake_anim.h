// A general tremble of any drawing.
#pragma once

#include "anim/animation_base.h"

namespace mj {

/// Shakes `target` in place for a second and puts it back.
class AnimShake : public AnimationBase {
public:
    static constexpr Millis kTick = 50ms;
    static constexpr int kTicks = 21;

    /// Takes a `Handle<DrawingBase>`.
    void play(const std::any& params) override;
    void stop() override;

private:
    Handle<DrawingBase> m_target;
    Vec2 m_at{};
    int m_count = 0;
    Scope m_steps{*this};
};

} // namespace mj
