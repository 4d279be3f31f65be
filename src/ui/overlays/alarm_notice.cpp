/*
 * Shows one notice at a time on the stage root. Playing a notice destroys the one before, builds
 * the picture with its text and optional dots, and starts a fade and a timer that ends it. The
 * handle and the parameters are kept in the single instance, so that a new text can be shown with
 * the same settings.
 */
#include "ui/overlays/alarm_notice.h"

#include "engine/drawing/stage.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

constexpr int kLevel = 51;
constexpr int kFontSize = 36;
constexpr float kTopOffset = -180;
constexpr int kFadeSlot = 0;
constexpr Millis kFadeTime = 300ms;

constexpr float kDotsWidth = 160;
constexpr float kDotsGap = 5;
constexpr Color kDotsColor{198, 12, 0};
constexpr int kMostDots = 6;
constexpr Millis kDotPeriod = 200ms;

void addDots(DrawingBase& notice, float textWidth) {
    auto& dots = notice.add<Text>(TextParams{.size = kFontSize, .width = kDotsWidth, .color = kDotsColor});
    // For a text 200 wide the offset is (200 + 160) / 2 + 5 = 185. The dots' box then begins at
    // 105, which is 5 past the text's edge at 100.
    dots.named("dots").align(kAlignCenter, (textWidth + kDotsWidth) / 2 + kDotsGap, 0);
    // The remainder runs from 0 to 6, so each round begins with no dots.
    dots.every(kDotPeriod, [&dots](int tick) { dots.setText(std::string(tick % (kMostDots + 1), '.')); });
}

} // namespace

void AlarmNotice::play(const std::string& text, NoticeParams params) {
    if (text.empty()) return;
    stop();
    auto& notice = stageRoot().add<Image>("shop/exchange_bg.png").named("alarmNotice").level(kLevel);
    notice.align(kAlignCenter, 0, params.isTop ? kTopOffset : 0);
    auto& label = notice.add<Text>(TextParams{.text = text, .size = kFontSize}).named("text").align(kAlignCenter);
    if (params.loading) addDots(notice, label.getSize().width);
    notice.addPropTransparency(kFadeSlot, 0, 1, {kFadeTime});
    // The closure holds its own copy of `params`, since the original is moved into the instance
    // below.
    notice.after(params.time, [&notice, params] {
        if (params.callBack && params.owner) params.callBack();
        notice.destroy();
    });
    getInstance().m_root = notice;
    getInstance().m_params = std::move(params);
}

bool AlarmNotice::updateTip(const std::string& text) {
    if (!getInstance().m_root || text.empty()) return false;
    play(text, getInstance().m_params);
    return true;
}

} // namespace mj
