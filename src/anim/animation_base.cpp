/*
 * Ends an animation by stopping it before destroying it, and runs the template kind, whose timer
 * releases it.
 */
#include "anim/animation_base.h"

#include "ui/widgets/image.h"

namespace mj {

void AnimationBase::release() {
    stop();
    destroy();
}

void AnimTemplate::load(const NoParams& /*params*/) {
    // A replay keeps the picture from the first run instead of stacking another.
    if (getChildren().empty()) add<Image>("ui/image.png");
}

void AnimTemplate::play(const NoParams& params) {
    Animation::play(params);
    m_timer = after(kShowTime, [this] { release(); });
}

} // namespace mj
