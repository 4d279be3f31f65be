/*
 * Shows a picture, named or borrowed from a node, and lets an echo of it grow and fade over an
 * optional base copy. `play` goes through the base class first, which stops the old run and calls
 * `load` to rebuild the drawings, and then attaches the motions to them. A timer or the end of the
 * echo's growth leads to `finish`, which reports completion and releases the animation.
 */
#include "anim/anim_fade.h"

#include "ui/widgets/image.h"

namespace mj {
namespace {

constexpr int kRootLevel = 30;
enum Slot : std::uint8_t { kFade = 1, kGrow, kSettle };

std::string pictureOf(const DrawingBase* node) {
    if (const auto* image = dynamic_cast<const Image*>(node)) return image->getFile();
    return {};
}

} // namespace

void AnimFade::load(const FadeParams& params) {
    m_params = params;
    if (m_root) m_root->destroy();
    m_root = add<Node>();
    m_root->setLevel(kRootLevel);
    std::string file = m_params.file.empty() ? pictureOf(m_params.node.get()) : m_params.file;
    Vec2 at = m_params.pos.value_or(Vec2{});
    if (!m_params.pos && m_params.node) {
        const Size size = m_params.node->getSize();
        // Half the size turns the corner into the centre: a 40 by 20 node at (100, 50) gives (120,
        // 60).
        at = m_params.node->getAbsolutePos() + Vec2{size.width / 2, size.height / 2};
    }
    setPos(at);
    if (file.empty()) return;
    if (m_params.showBg) m_bg = m_root->add<Image>(file).align(kAlignCenter, 0, 0);
    m_echo = m_root->add<Image>(file).align(kAlignCenter, 0, 0).hide();
}

void AnimFade::play(const FadeParams& params) {
    Animation::play(params);
    PropHandle end;
    if (m_echo) {
        m_echo->show();
        m_echo->addPropTransparency(kFade, 0.5F, 0, {.duration = m_params.fadeTime});
        end = m_echo->addPropScale(kGrow, 1, m_params.fadeSize, {.duration = m_params.scaleTime, .ease = Ease::SinIn},
                                   kCenterDrawing);
    }
    if (m_bg && m_params.bgSize != 1.0F)
        m_bg->addPropScale(kSettle, m_params.bgSize, 1, {.duration = kBgSettle, .ease = Ease::SinIn}, kCenterDrawing);
    if (m_params.delayTime > 0ms) {
        // Counted from the start of the fade: 300ms of fade and 500ms of delay end it at 800ms,
        // whatever `scaleTime` is.
        runAfter(m_steps, m_params.fadeTime + m_params.delayTime, [this] { finish(); });
    } else if (end) {
        end.setEvent([this] { finish(); });
    } else {
        // Nothing to show: it ends on the next tick, so that the caller still gets it alive.
        runAfter(m_steps, 0ms, [this] { finish(); });
    }
}

void AnimFade::stop() {
    m_steps.reset();
    if (m_echo) m_echo->stopAllActions();
    if (m_bg) m_bg->stopAllActions();
}

void AnimFade::finish() {
    // The callback is moved to a local because it may destroy this animation while it runs; for
    // the same reason `alive` is asked before the release.
    auto onComplete = std::move(m_params.onComplete);
    m_params.onComplete = nullptr;
    if (onComplete) onComplete();
    if (alive()) release();
}

} // namespace mj
