/*
 * Follows one press from finger down to release or cancel. The constructor sends touches to
 * onClick, which notes the button's place and shows the pressed look; moves can only take the
 * click away, and onRelease decides whether the callback runs. The look goes through showEnable,
 * which picks the second picture if there is one, and colour and swelling otherwise.
 */
#include "ui/widgets/button.h"

#include "engine/event_dispatcher.h"
#include "engine/sound.h"

#include <cmath>

namespace mj {
namespace {

constexpr Color kPressedColor{220, 220, 220};
constexpr float kPressedScale = 1.05F;
constexpr Millis kScaleTime = 200ms;
constexpr float kClickCancelDistance = 50;

} // namespace

Button::Button(const std::string& normalFile, const std::string& disableFile, std::optional<Insets> grid,
               std::optional<PixelFormat> format, std::optional<Filter> filter)
    : Images(disableFile.empty() ? FileList{normalFile} : FileList{normalFile, disableFile}, grid, format, filter) {
    setEventTouch([this](const Touch& touch) { onClick(touch); });
}

void Button::setOnClick(TouchCallback callback, ButtonResponse response) {
    m_eventCallback = std::move(callback);
    m_responseType = response;
}

void Button::setEnable(bool enable) {
    m_enable = enable;
    // The release of a press that is under way will be ignored, and would leave the button swollen.
    if (!enable) removeProp(kPressSlot);
    showEnable(enable, false);
}

void Button::showEnable(bool enable, bool anim) {
    if (imageCount() > 1)
        showEnableWithDisableImage(enable);
    else
        showEnableWithoutDisableImage(enable, anim);
}

void Button::showEnableWithoutDisableImage(bool enable, bool anim) {
    setColor(enable ? kWhite : kPressedColor);
    if (!anim || !m_animFlag) return;
    // Both slots are emptied first, so that swelling and shrinking never act at once.
    removeProp(kPressSlot);
    removeProp(kReleaseSlot);
    // Shrinking ends at scale 1, so its prop can go unnoticed; the swelling prop stays to hold the
    // size until the release.
    if (enable)
        addPropScale(kReleaseSlot, kPressedScale, 1, {kScaleTime}, kCenterDrawing).removeAtEnd();
    else
        addPropScale(kPressSlot, 1, kPressedScale, {kScaleTime}, kCenterDrawing);
}

void Button::showEnableWithDisableImage(bool enable) {
    setImageIndex(enable ? 0 : 1);
}

void Button::onClick(const Touch& touch) {
    if (!m_enable) return;
    switch (touch.action) {
    case kFingerDown:
        showEnable(false, true);
        m_downPos = placeOnScreen();
        m_enableEvent = true;
        m_moved = false;
        if (m_holdCallback) m_holdCallback(true);
        break;
    case kFingerMove:
        if (!m_moved) showEnable(m_responseType == kButtonUpInside && !touch.inside(), false);
        m_moved = true;
        // Once lost, the click does not come back during this press, even if the list scrolls back
        // to where it was.
        m_enableEvent = m_enableEvent && stayedInPlace();
        break;
    case kFingerUp:
        // The hold ends before the click is called.
        if (m_holdCallback) m_holdCallback(false);
        onRelease(touch);
        break;
    case kFingerCancel:
        if (m_holdCallback) m_holdCallback(false);
        showEnable(true, true);
        break;
    }
}

void Button::onRelease(const Touch& touch) {
    showEnable(true, true);
    // For kButtonUpInside the comparison asks for a release inside, for kButtonUpOutside for one
    // that is not.
    const bool responds = m_responseType == kButtonUpAnywhere || touch.inside() == (m_responseType == kButtonUpInside);
    if (!responds || !m_eventCallback) return;
    dispatch(ButtonClickSound{});
    if (m_enableEvent && stayedInPlace()) m_eventCallback(touch);
}

Vec2 Button::placeOnScreen() const {
    const DrawingBase* parent = getParent();
    // Goes through the parent, so that scrolling of a list around the button shows up as a move.
    return parent ? parent->convertPointToSurface(getUnalignPos()) : getUnalignPos();
}

bool Button::stayedInPlace() const {
    const Vec2 moved = placeOnScreen() - m_downPos;
    // Each axis is tested alone: 49 across and 49 down still counts as in place, 50 on one axis
    // does not.
    return std::abs(moved.x) < kClickCancelDistance && std::abs(moved.y) < kClickCancelDistance;
}

} // namespace mj
