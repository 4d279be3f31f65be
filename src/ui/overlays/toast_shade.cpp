/*
 * Shows a shade over the screen with the animated "loading" layout on it. Calls to `play` are
 * counted, but only the first builds drawings while one shows. Two timers on the loaded view drive
 * the figure and the smoke, and the smoke timer also sets off the dots.
 */
#include "ui/overlays/toast_shade.h"

#include "engine/drawing/stage.h"
#include "ui/layers/scene_loader.h"
#include "ui/widgets/images.h"

namespace mj {
namespace {

constexpr Millis kSmokePeriod = 150ms;
constexpr Millis kFigurePeriod = 80ms;
constexpr int kSwaySlot = 121;
constexpr Vec2 kSway{8, 0};
constexpr Timing kSwayTiming{.duration = 500ms, .ease = Ease::SinIn, .type = kAnimLoop};
constexpr int kDotCount = 3;
constexpr int kPulseSlot = 0;
constexpr float kPulseScale = 1.5F;

void pulse(DrawingBase& dot) {
    // Frees the slot in case the last pulse of this dot still occupies it.
    dot.removeProp(kPulseSlot);
    // Growing and shrinking take 150 ms each, and the second begins once the first has left their
    // common slot.
    dot.addPropScale(kPulseSlot, 1, kPulseScale, {kSmokePeriod}, kCenterDrawing).removeAtEnd([&dot] {
        dot.addPropScale(kPulseSlot, kPulseScale, 1, {kSmokePeriod}, kCenterDrawing);
    });
}

void animate(DrawingBase& view) {
    auto& figure = view.find<Images>("figure");
    figure.addPropTranslate(kSwaySlot, {}, kSway, kSwayTiming);
    view.every(kFigurePeriod, [&figure](int tick) { figure.setImageIndex((tick + 1) % figure.imageCount()); });

    auto& smoke = view.find<Images>("smoke");
    view.every(kSmokePeriod, [&view, &smoke](int tick) {
        smoke.setImageIndex((tick + 1) % smoke.imageCount());
        // There are fewer dots than puffs, so the dots rest between their rounds.
        const int dot = tick % smoke.imageCount() + 1;
        if (dot <= kDotCount) pulse(view.find("loadingDot" + std::to_string(dot)));
    });
}

} // namespace

void ToastShade::play() {
    // Counted before the early return, so that each `play` is matched by one `stopCommand`.
    ++m_commandCount;
    if (m_root) return;
    auto& shade = stageRoot().add<Image>("ui/shade.png").named("toastShade").level(m_level);
    m_root = shade;
    shade.setFillParent(true, true);
    shade.setEventTouch([] {});
    shade.setEventDrag([] {});
    animate(SceneLoader::load(shade, "loading"));
}

void ToastShade::stopCommand() {
    // A surplus call stays at zero and does not eat into the count of a later `play`.
    m_commandCount = std::max(m_commandCount - 1, 0);
    if (m_commandCount == 0) stopTimer();
}

} // namespace mj
