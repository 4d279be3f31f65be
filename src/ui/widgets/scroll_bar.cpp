/*
 * Places and sizes a bar that shows which part of a longer view is inside its frame. Each change
 * of length, start or offset ends in setScrollPos, which works out the bar and shows it, or lets
 * it fade when the whole view fits the frame.
 */
#include "ui/widgets/scroll_bar.h"

#include "ui/ui_config.h"

namespace mj {
namespace {

Insets gridFor(Direction direction) {
    return direction == kHorizontal ? Insets{4, 4, 2, 2} : Insets{2, 2, 4, 4};
}

} // namespace

ScrollBar::ScrollBar(Direction direction, float frameLength, float viewLength)
    : Image(UIConfig::defaults().scrollBar.image, gridFor(direction)), m_direction(direction),
      m_frameLength(frameLength), m_viewLength(viewLength > 0 ? viewLength : 1),
      m_invisibleTime(UIConfig::defaults().scrollBar.invisibleTime),
      m_smallestLength(UIConfig::defaults().scrollBar.smallestLength) {}

void ScrollBar::setDefaultImage(std::optional<std::string> file) {
    if (file)
        UIConfig::setScrollBarImage(std::move(*file));
    else
        UIConfig::setScrollBarImage();
}

void ScrollBar::setDefaultInvisibleTime(std::optional<Millis> time) {
    if (time)
        UIConfig::setScrollBarInvisibleTime(*time);
    else
        UIConfig::setScrollBarInvisibleTime();
}

void ScrollBar::setDefaultSmallestLength(std::optional<float> length) {
    if (length)
        UIConfig::setScrollBarSmallestLength(*length);
    else
        UIConfig::setScrollBarSmallestLength();
}

void ScrollBar::setFile(std::optional<std::string> file) {
    Image::setFile(file.value_or(UIConfig::defaults().scrollBar.image));
}

void ScrollBar::setInvisibleTime(std::optional<Millis> time) {
    m_invisibleTime = time.value_or(UIConfig::defaults().scrollBar.invisibleTime);
}

void ScrollBar::setSmallestLength(std::optional<float> length) {
    m_smallestLength = length.value_or(UIConfig::defaults().scrollBar.smallestLength);
}

void ScrollBar::setFrameLength(std::optional<float> length) {
    if (length) m_frameLength = *length;
    setScrollPos(m_scrollPos);
    // setScrollPos may have started a fade because the view fits. This takes the fade off and
    // hides the bar at once.
    setVisibleImmediately();
}

void ScrollBar::setViewLength(std::optional<float> length) {
    if (length) m_viewLength = *length > 0 ? *length : 1;
    setScrollPos(m_scrollPos);
    setVisibleImmediately();
}

void ScrollBar::setStartPos(std::optional<float> pos) {
    if (pos) m_startPos = *pos;
    setScrollPos(m_scrollPos);
}

void ScrollBar::setScrollPos(float offset) {
    m_scrollPos = offset;
    const float normal = normalLength();
    // Offsets run negative as the view scrolls on. With frame 100, view 400 and offset -200 the
    // bar starts at 50.
    float place = -offset / m_viewLength * m_frameLength;
    float length = normal;
    if (place < 0) {
        // Pulled past the start, the bar shrinks against that end. With a normal length of 25 and
        // a smallest of 10, offset 40 gives place -10, hence length 15 at 0.
        length = std::max(normal + place, m_smallestLength);
        place = 0;
    } else if (place + normal > m_frameLength) {
        // The same at the far end: offset -320 gives place 80 and length 20. At -380 only 5 would
        // be left, so the bar stays 10 long and starts at 90.
        length = m_frameLength - place;
        if (length < m_smallestLength) {
            place = m_frameLength - m_smallestLength;
            length = m_smallestLength;
        }
    }
    const Size size = getSize();
    if (m_direction == kHorizontal) {
        setPos(m_startPos + place, getPos().y);
        setSize(length, size.height);
    } else {
        setPos(getPos().x, m_startPos + place);
        setSize(size.width, length);
    }
    setVisible(true);
}

void ScrollBar::setVisible(bool visible) {
    // A fade still running from an earlier call would go on hiding the bar.
    removeProp(kFadeSlot);
    if (visible && m_frameLength < m_viewLength)
        Image::setVisible(true);
    else
        startFade();
}

void ScrollBar::setVisibleImmediately(bool visible) {
    removeProp(kFadeSlot);
    Image::setVisible(visible && m_frameLength < m_viewLength);
}

void ScrollBar::startFade() {
    // Uses the slot that both visibility methods clear, so the next call to either ends the fade.
    addPropTransparency(kFadeSlot, 1, 0, {m_invisibleTime});
}

} // namespace mj
