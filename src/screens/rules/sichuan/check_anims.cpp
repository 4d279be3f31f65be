/*
 * Builds the picture strip of the seal on the first play, runs it from a repeating timer and holds
 * the last picture until the end tick, when it reports completion and releases itself.
 */
#include "screens/rules/sichuan/check_anims.h"

#include "engine/screen_metrics.h"
#include "screens/table/anim/table_anims.h"
#include "ui/widgets/images.h"

#include <fmt/core.h>

namespace mj {

void AnimSCCha::play(const SCChaParams& params) {
    m_onComplete = params.onComplete;
    Animation::play(params);
    if (!m_frames) {
        const char* stem = params.animType == AnimSCChaType::AnimChaDaJiao ? "chaDaJiao" : "chaHuaZhu";
        FileList files;
        // Files are numbered from 1 and image indexes from 0: index 6 shows the picture numbered
        // 7.
        for (int n = 1; n <= kFrames; ++n) files.push_back(fmt::format("animation/{0}/{0}{1}.png", stem, n));
        auto& frames = add<Images>(files);
        setSize(frames.getSize());
        setAlign(kAlignCenter);
        const Vec2 at = params.pos.value_or(Vec2{display::cx(), display::cy()});
        setPos(at);
        m_frames = frames;
        hide();
    }
    show();
    runEvery(m_steps, kTick, [this] { tick(); });
}

void AnimSCCha::tick() {
    ++m_tick;
    if (m_tick < kFrames) m_frames->setImageIndex(m_tick);
    // Tick 26 at 60 ms comes 1560 ms after the start, so the last picture, set at tick 6, stays
    // for 1200 ms.
    if (m_tick == kEndTick) {
        // The callback leaves the member before it runs, so it can't be called a second time.
        auto onComplete = std::move(m_onComplete);
        m_onComplete = nullptr;
        if (onComplete) onComplete();
        if (alive()) release();
    }
}

void AnimSCCha::stop() {
    m_steps.reset();
    m_tick = 0;
}

} // namespace mj
