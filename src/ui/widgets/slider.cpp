/*
 * Keeps one progress number and draws it as a track, a fill clipped to that progress and a knob on
 * the fill's end. Changes of the number go through setProgress(), which clamps it and has place()
 * move knob and clip. Touches on track and knob meet in onKnobTouch(), which alone calls the
 * change callback.
 */
#include "ui/widgets/slider.h"

#include "ui/ui_config.h"

#include <algorithm>

namespace mj {
namespace {

constexpr Color kPressedKnob{128, 128, 128};

WidgetDefaults::SliderImages chosen(std::optional<std::string> bg, std::optional<std::string> fg,
                                    std::optional<std::string> button) {
    const WidgetDefaults::SliderImages& defaults = UIConfig::defaults().sliderImages;
    return {bg.value_or(defaults.bgImage), fg.value_or(defaults.fgImage), button.value_or(defaults.buttonImage)};
}

} // namespace

Slider::Slider(float width, float height, std::optional<std::string> bgImage, std::optional<std::string> fgImage,
               std::optional<std::string> buttonImage, std::optional<Insets> grid) {
    const auto images = chosen(std::move(bgImage), std::move(fgImage), std::move(buttonImage));
    auto& bg = create<Image>(*this, images.bgImage, grid);
    // The picture's own size has to be read before setFillParent() ties it to the slider.
    const Size natural = bg.getSize();
    Node::setSize(width >= 1 ? width : natural.width, height >= 1 ? height : natural.height);
    DrawingBase::addChild(bg);
    bg.setFillParent(true, true);
    bg.setEventTouch([this](const Touch& touch) { onTrackTouch(touch); });
    m_bg = bg;

    auto& fg = create<Image>(*this, images.fgImage, grid);
    DrawingBase::addChild(fg);
    fg.setFillParent(true, true);
    m_fg = fg;

    auto& button = create<Image>(*this, images.buttonImage);
    DrawingBase::addChild(button);
    button.align(kAlignLeft, 0, 0);
    button.setEventTouch([this](const Touch& touch) { onKnobTouch(touch); });
    m_button = button;
    setProgress(1);
}

void Slider::setDefaultImages(std::optional<std::string> bgImage, std::optional<std::string> fgImage,
                              std::optional<std::string> buttonImage) {
    // A fresh SliderImages holds the built-in names, while UIConfig::defaults() may hold those of
    // an earlier call.
    WidgetDefaults::SliderImages images;
    UIConfig::setSliderImages(
        {bgImage.value_or(images.bgImage), fgImage.value_or(images.fgImage), buttonImage.value_or(images.buttonImage)});
}

void Slider::setImages(std::optional<std::string> bgImage, std::optional<std::string> fgImage,
                       std::optional<std::string> buttonImage) {
    const auto images = chosen(std::move(bgImage), std::move(fgImage), std::move(buttonImage));
    m_bg->setFile(images.bgImage);
    m_fg->setFile(images.fgImage);
    m_button->setFile(images.buttonImage);
}

void Slider::setProgress(float progress) {
    m_progress = std::clamp(progress, 0.0F, 1.0F);
    place();
}

void Slider::place() {
    const Size size = getSize();
    const Size knob = m_button->getSize();
    // Centres the knob on the fill's end: width 200, knob 40 and progress 0.25 give 50 - 20 = 30.
    // At 0 and 1 half the knob sticks out.
    m_button->setPos(m_progress * size.width - knob.width / 2, 0);
    m_fg->setClip(Rect::at(m_fg->getUnalignPos(), {m_progress * size.width, std::max(knob.height, size.height)}));
}

void Slider::setEnable(bool enable) {
    m_button->setPickable(enable);
}

void Slider::setButtonVisible(bool visible) {
    m_button->setVisible(visible);
}

void Slider::onTrackTouch(const Touch& touch) {
    if (touch.action == kFingerDown) {
        const float left = getAbsolutePos().x;
        setProgress((touch.pos.x - left) / getSize().width);
    }
    // Has to follow the jump, so that the drag starts with the knob already under the finger.
    onKnobTouch(touch);
}

void Slider::onKnobTouch(const Touch& touch) {
    const float x = touch.pos.x;
    if (touch.action == kFingerDown) {
        m_dragingX = x;
        m_button->setColor(kPressedKnob);
        return;
    }
    const float left = getAbsolutePos().x;
    const float width = getSize().width;
    if (x >= left && x <= left + width) {
        // Adds the travel since the last event, so a knob gripped off its centre does not jump. On
        // a width of 200, 20 to the right adds 0.1.
        setProgress(m_progress + (x - m_dragingX) / width);
        m_dragingX = x;
        m_changeCallback(m_progress);
    } else if (x < left && m_progress > 0) {
        // Reports once per overshoot, as progress is 0 from then on. The drag start moves to the
        // edge, so a finger coming back counts from there.
        setProgress(0);
        m_dragingX = left;
        m_changeCallback(m_progress);
    } else if (x > left + width && m_progress < 1) {
        setProgress(1);
        m_dragingX = left + width;
        m_changeCallback(m_progress);
    }
    if (touch.action != kFingerMove) m_button->setColor(kWhite);
}

} // namespace mj
