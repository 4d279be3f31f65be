/*
 * Shows one line of text on a bar, replacing the bar before it. A text that fits is centred and
 * the bar slides away after the display time. A longer one waits, scrolls to its end and waits
 * again before the same slide. The bar destroys itself when the slide ends.
 */
#include "ui/overlays/alarm_tip.h"

#include "engine/drawing/stage.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

constexpr int kLevel = 100;
constexpr int kFontSize = 28;
constexpr float kMargin = 50;
constexpr Vec2 kSlideAway{0, -80};
constexpr Millis kDisplayTime = 3000ms;
constexpr Millis kSlideTime = kDisplayTime / 8;
constexpr Millis kPauseBeforeScroll = kDisplayTime / 8;
constexpr Millis kPauseAfterScroll = kDisplayTime / 2;
constexpr FineMillis kScrollTimePerUnit = 15ms;
constexpr int kMoveSlot = 0;

// `delay` is how long the bar rests before it moves.
void slideAway(DrawingBase& bar, Millis delay) {
    bar.addPropTranslate(kMoveSlot, {}, kSlideAway, {.duration = kSlideTime, .delay = delay}).setEvent([&bar] {
        bar.destroy();
    });
}

} // namespace

Handle<DrawingBase> AlarmTip::play(const std::string& message) {
    if (message.empty()) return {};
    stop();
    auto& bar = stageRoot().add<Image>("animation/alarmNoticeBg.png").named("alarmTip").level(kLevel).align(kAlignTop);
    getInstance().m_root = bar;

    auto& window = bar.add<Node>();
    window.setFillRegion(Insets{kMargin, kMargin});
    // Keeps the scrolling text from being drawn over the margins of the bar.
    window.clipToBounds();
    auto& text = window.add<Text>(TextParams{.text = message, .size = kFontSize}).named("text");

    const float excess = text.getSize().width - window.getSize().width;
    if (excess <= 0) {
        text.align(kAlignCenter);
        slideAway(bar, kDisplayTime);
        return bar;
    }
    // A text of 700 in a window of 500 moves by 200 + 50 = 250, which takes 250 × 15 ms = 3750 ms.
    // Its end then stops 50 inside the window.
    const float distance = excess + kMargin;
    const Timing scroll{.duration = kScrollTimePerUnit * distance, .delay = kPauseBeforeScroll};
    text.align(kAlignLeft).addPropTranslate(kMoveSlot, {}, {-distance, 0}, scroll).setEvent([&bar] {
        slideAway(bar, kPauseAfterScroll);
    });
    return bar;
}

} // namespace mj
