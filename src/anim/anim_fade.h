// A pulse over something that has just arrived: an echo of its picture grows and fades over it. The hand's start
// banner is the same pulse, with a base copy that settles from a larger size.
#pragma once

#include "anim/animation_base.h"

#include <functional>
#include <optional>

namespace mj {

/// What `AnimFade::play` takes. It needs a `file` or a `node`, and a `node` when no `pos` is given.
struct FadeParams {
    /// A picture; without one, that of `node`.
    std::string file;
    Handle<DrawingBase> node;
    /// The centre, on the screen; without one, the centre of `node`.
    std::optional<Vec2> pos;
    bool showBg = false;
    Millis fadeTime = 600ms;
    Millis scaleTime = 250ms;
    /// Held after the echo's fade before the end; with 0 the echo's growth ends it.
    Millis delayTime = 0ms;
    float fadeSize = 1.3F;
    float bgSize = 1.0F;
    std::function<void()> onComplete;
};

class AnimFade : public Animation<FadeParams> {
public:
    static constexpr AnimationTag kTag = AnimationTag::AnimFade;
    static constexpr Millis kBgSettle = 100ms;

    void play(const FadeParams& params) override;
    void stop() override;

protected:
    void load(const FadeParams& params) override;

private:
    void finish();

    FadeParams m_params;
    Handle<Node> m_root;
    Handle<DrawingBase> m_bg;
    Handle<DrawingBase> m_echo;
    Scope m_steps{*this};
};

} // namespace mj
