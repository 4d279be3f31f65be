/*
 * Compares the frame's length with the content's and keeps a scroller and a bar while the content
 * is longer. Changes of size or content lead to update, which handles the scroller first, then the
 * bar, then the subclass hook. In the other direction the scroller's reports arrive in the virtual
 * onScroll, which moves the bar here and the content in the subclass. Both helpers may be absent
 * at any time, so the methods that use them check first.
 */
#include "ui/widgets/scrollable_node.h"

#include <algorithm>

namespace mj {

// No update here: the lengths are pure virtual and cannot be asked for until the subclass is
// built.
ScrollableNode::ScrollableNode(Direction direction, float scrollBarWidth)
    : m_direction(direction), m_scrollBarWidth(scrollBarWidth) {
    clipToBounds();
}

void ScrollableNode::setDirection(Direction direction) {
    m_direction = direction;
    recreate();
}

void ScrollableNode::setScrollBarWidth(std::optional<float> width) {
    // No width means 0, which makes placeScrollBar remove the bar.
    m_scrollBarWidth = width.value_or(0);
    if (m_scrollBar) placeScrollBar();
}

void ScrollableNode::recreate() {
    // Scroller and bar are given their direction when they are made, so update alone would leave
    // them on the old axis.
    dropScroller();
    m_scrollBar.destroy();
    update();
}

bool ScrollableNode::lengthsValid() const {
    return getFrameLength() > 0 && getViewLength() > 0 && getUnitLength() > 0;
}

void ScrollableNode::update() {
    // The scroller goes first because a new bar is placed by its offset.
    updateScroller();
    updateScrollBar();
    onScrollerChanged();
}

void ScrollableNode::updateScroller() {
    // m_scrollAlways overrides the checks on the lengths too. Content exactly as long as the frame
    // gets no scroller otherwise.
    const bool wanted = m_scrollAlways || (needScroller() && lengthsValid() && getViewLength() > getFrameLength());
    if (!wanted) return dropScroller();
    if (m_scroller) {
        m_scroller->setFrameLength(getFrameLength());
        m_scroller->setViewLength(getViewLength());
        m_scroller->setUnitLength(getUnitLength());
        // Runs after the three lengths are set, since it settles the kept offset against the new
        // range.
        m_scroller->stopMarginRebounding();
        return;
    }
    auto& scroller = create<Scroller>(*this, m_direction, getFrameLength(), getViewLength(), getUnitLength());
    scroller.setScrollCallback([this](const ScrollReport& report) { onScroll(report); });
    m_scroller = scroller;
}

void ScrollableNode::dropScroller() {
    if (!m_scroller) return;
    const double offset = m_scroller->getOffset();
    m_scroller.destroy();
    // Tells the handlers as a scroller would: an offset of -120 is undone by a change of 120 to
    // offset 0.
    if (offset != 0) onScroll({.status = kScrollerStatusStop, .change = -offset, .offset = 0});
}

void ScrollableNode::updateScrollBar() {
    const bool wanted = needScrollBar() && lengthsValid() && getViewLength() > getFrameLength();
    if (!wanted) return m_scrollBar.destroy();
    const Vec2 frameOffset = getFrameOffset();
    const float start = m_direction == kHorizontal ? frameOffset.x : frameOffset.y;
    if (m_scrollBar) {
        m_scrollBar->setFrameLength(getFrameLength());
        m_scrollBar->setViewLength(getViewLength());
        m_scrollBar->setStartPos(start);
        return;
    }
    auto& bar = create<ScrollBar>(*this, m_direction, getFrameLength(), getViewLength());
    // Through the base class, since a subclass such as ScrollView sends added children into its
    // content, and the bar would scroll away with them.
    DrawingBase::addChild(bar);
    m_scrollBar = bar;
    bar.setStartPos(start);
    placeScrollBar();
    // placeScrollBar destroys a bar thinner than 1, which can happen when a subclass overrides
    // needScrollBar.
    if (m_scrollBar) {
        bar.setLevel(1);
        bar.setVisibleImmediately();
    }
}

void ScrollableNode::showScrollBar() {
    if (m_scrollBar) m_scrollBar->setVisible(true);
}

void ScrollableNode::placeScrollBar() {
    if (m_scrollBarWidth < 1) return m_scrollBar.destroy();
    // Callers must have a bar. Its length along the axis is its own; just the thickness is set
    // here.
    ScrollBar& bar = *m_scrollBar;
    const Size size = bar.getSize();
    if (m_direction == kHorizontal) {
        bar.setAlign(kAlignBottomLeft);
        bar.setPos(0, 0);
        bar.setSize(size.width, m_scrollBarWidth);
    } else {
        bar.setAlign(kAlignTopRight);
        bar.setPos(0, 0);
        bar.setSize(m_scrollBarWidth, size.height);
    }
    // The position was reset to 0 above, so the bar is moved back to where the content stands.
    if (m_scroller) bar.setScrollPos(static_cast<float>(m_scroller->getOffset()));
}

void ScrollableNode::onScroll(const ScrollReport& report) {
    if (!m_scrollBar) return;
    m_scrollBar->setScrollPos(static_cast<float>(report.offset));
    if (report.status == kScrollerStatusStop) m_scrollBar->setVisible(false);
}

void ScrollableNode::stop() {
    if (m_scroller) m_scroller->stop();
}

void ScrollableNode::gotoTop() {
    if (m_scroller) m_scroller->scrollToTop();
}

void ScrollableNode::gotoBottom() {
    if (m_scroller) m_scroller->scrollToBottom();
}

void ScrollableNode::gotoChild(const DrawingBase& child) {
    if (!m_scroller) return;
    const Vec2 origin = child.getOriginPos();
    // The jump is not clipped; a child 300 from the start gives -300. The stop after it keeps a
    // running glide from carrying on from there.
    m_scroller->setOffset(-(m_direction == kHorizontal ? origin.x : origin.y));
    m_scroller->stop();
}

void ScrollableNode::scrollIntoView(const DrawingBase& child) {
    if (!m_scroller) return;
    const bool horizontal = m_direction == kHorizontal;
    const double start = horizontal ? child.getUnalignPos().x : child.getUnalignPos().y;
    const double length = horizontal ? child.getSize().width : child.getSize().height;
    const double offset = m_scroller->getOffset();
    double wanted = offset;
    // In a frame of 400 at offset 0, a child at 500 with length 100 gives -200, its end on the
    // frame's end. The start is checked second so that it wins for a child longer than the frame:
    // length 500 gives -600 first, then -500.
    if (start + length + offset > getFrameLength()) wanted = getFrameLength() - start - length;
    if (start + wanted < 0) wanted = -start;
    const auto [low, high] = m_scroller->getRegularOffsetRange();
    // Also brings back content that was pulled past an end, whose rebound is stopped below.
    wanted = std::clamp(wanted, low, high);
    m_scroller->stop();
    if (wanted != offset) m_scroller->setOffset(wanted);
}

void ScrollableNode::setVisible(bool visible) {
    stop();
    Node::setVisible(visible);
    // stop sends no report, so the bar would not learn that the motion has ended.
    if (m_scrollBar) m_scrollBar->setVisibleImmediately();
}

DrawingBase& ScrollableNode::setSize(float width, float height) {
    Node::setSize(width, height);
    // The frame's length may depend on the size just set, so update follows the base call here and
    // in the methods below.
    update();
    return *this;
}

void ScrollableNode::setFillParent(bool fillWidth, bool fillHeight) {
    Node::setFillParent(fillWidth, fillHeight);
    update();
}

void ScrollableNode::setFillRegion(std::optional<Insets> margins) {
    Node::setFillRegion(margins);
    update();
}

void ScrollableNode::reviseSize() {
    Node::reviseSize();
    update();
}

} // namespace mj
