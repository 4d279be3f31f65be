#include "anim/animation_base.h"

#include "ui/widgets/image.h"

namespace mj {

void AnimationBase::play(const std::any& params) {
    stop();
    load(params);
}

void AnimationBase::release() {
    stop();
    destroy();
}

void AnimTemplate::load(const std::any& /*params*/) {
    if (getChildren().empty()) add<Image>("ui/image.png");
}

void AnimTemplate::play(const std::any& params) {
    AnimationBase::play(params);
    m_timer = after(kShowTime, [this] { release(); });
}

} // namespace mj
