/*
 * Shows one message or drawing at a time, centred under the stage root, and destroys it after the
 * display time. Plain texts, wrapped texts and registered views all end in `show`, which removes
 * the previous toast before it keeps the new one.
 */
#include "ui/widgets/toast.h"

#include "engine/drawing/stage.h"
#include "ui/widgets/image.h"

namespace mj {
namespace {

constexpr Size kSpace{20, 10};
constexpr Insets kBgGrid{25, 25, 0, 0};

} // namespace

void Toast::releaseInstance() {
    Toast& toast = getInstance();
    toast.hidden();
    toast.m_typeMap.clear();
    toast.m_displayTime = toast.m_nextDisplayTime;
}

void Toast::setDefaultFontNameAndSize(std::string fontName, int fontSize) {
    getInstance().m_textDefaults.font = std::move(fontName);
    getInstance().m_textDefaults.size = fontSize;
}

void Toast::showText(std::string text) {
    TextParams params = m_textDefaults;
    params.text = std::move(text);
    showText(params);
}

void Toast::showText(const TextParams& text) {
    auto& bg = stageRoot().add<Image>(m_bgImage, kBgGrid);
    const Size textSize = bg.named("toast").add<Text>(text).align(kAlignCenter).getSize();
    // The background grows with the text but never shrinks below its own size: a text of 100 by 30
    // needs at least 140 by 50.
    bg.setSize(std::max(textSize.width + 2 * kSpace.width, bg.getSize().width),
               std::max(textSize.height + 2 * kSpace.height, bg.getSize().height));
    show(bg);
}

void Toast::showTextView(TextParams text) {
    text.wrap = true;
    showText(text);
}

void Toast::registerView(std::string viewType, ViewBuilder builder) {
    // Empty builders are ignored, so `showView` can call whatever it finds. Registering a type
    // again replaces its builder.
    if (builder) m_typeMap[std::move(viewType)] = std::move(builder);
}

void Toast::showView(const std::string& viewType) {
    hidden();
    if (const auto found = m_typeMap.find(viewType); found != m_typeMap.end()) show(found->second(stageRoot()));
}

void Toast::show(DrawingBase& view) {
    hidden();
    m_view = view;
    view.align(kAlignCenter).addToRoot();
    // The callback destroys this very view, not whatever `m_view` holds by then, so it cannot cut
    // a later toast short.
    runAfter(view, m_displayTime, [&view] { view.destroy(); });
}

} // namespace mj
