/*
 * Two effects driven by repeating ticks: `AnimSCCha` steps through a strip of pictures and then
 * reports its end, and `AnimShake` jolts another drawing around its resting place. Both take their
 * parameters as `std::any` and keep their timers in `m_steps`, which `stop` empties.
 */
#include "screens/table/anim/check_anims.h"

#include "base/random.h"
#include "engine/screen_metrics.h"
#include "screens/table/anim/table_anims.h"
#include "ui/widgets/images.h"

#include <fmt/core.h>

namespace mj {

void AnimSCCha::play(const std::any& params) {
    SCChaParams given;
    // The pointer form of `any_cast` gives null for another type instead of throwing, so such a
    // call plays with the defaults.
    if (const auto* typed = std::any_cast<SCChaParams>(&params)) given = *typed;
    m_onComplete = given.onComplete;
    AnimationBase::play(params);
    // The pictures and the position are set up on the first play alone; a later one shows the same
    // strip again.
    if (!m_frames) {
        const char* stem = given.animType == AnimSCChaType::AnimChaDaJiao ? "chaDaJiao" : "chaHuaZhu";
        FileList files;
        for (int n = 1; n <= kFrames; ++n) files.push_back(fmt::format("animation/{0}/{0}{1}.png", stem, n));
        auto& frames = add<Images>(files);
        setSize(frames.getSize());
        setAlign(kAlignCenter);
        const Vec2 at = given.pos.value_or(Vec2{display::cx(), display::cy()});
        setPos(at);
        m_frames = frames;
        hide();
    }
    show();
    runEvery(m_steps, kTick, [this] { tick(); });
}

void AnimSCCha::tick() {
    ++m_tick;
    // Picture 0 is up from the start, so tick 1 brings picture 1. After the last picture the strip
    // stands still until `kEndTick`.
    if (m_tick < kFrames) m_frames->setImageIndex(m_tick);
    if (m_tick == kEndTick) {
        // The callback is taken out of the member before it runs, so it runs once even if it
        // starts this animation again.
        auto onComplete = std::move(m_onComplete);
        m_onComplete = nullptr;
        if (onComplete) onComplete();
        // The callback may already have ended this animation.
        if (alive()) release();
    }
}

void AnimSCCha::stop() {
    m_steps.reset();
    m_tick = 0;
}

void AnimShake::play(const std::any& params) {
    const auto* target = std::any_cast<Handle<DrawingBase>>(&params);
    if (!target || !*target || !(*target)->getParent()) {
        // Nothing to shake: it goes on the next tick rather than stay under the manager for good.
        runAfter(m_steps, 0ms, [this] { release(); });
        return;
    }
    // Puts the former target back before the position is read; otherwise a replay in mid-shake
    // would take a jolted position for the resting one.
    stop();
    m_target = *target;
    m_at = m_target->getPos();
    m_count = 1;
    runEvery(m_steps, kTick, [this] {
        if (!m_target) {
            release();
            return;
        }
        Random& random = animRandom();
        // Each jolt is measured from `m_at`, not from the last position, so the offsets do not add
        // up to a drift.
        m_target->setPos(m_at.x + static_cast<float>(random.between(1, 4) - 2),
                         m_at.y + static_cast<float>(random.between(1, 4) - 2));
        // The count starts at 1, so the target is moved `kTicks` times before the release.
        if (m_count <= kTicks - 1) {
            ++m_count;
        } else {
            release();
        }
    });
}

void AnimShake::stop() {
    m_steps.reset();
    if (m_target) m_target->setPos(m_at);
}

} // namespace mj
