/*
 * Keeps the children in an inner content node and moves that node by the scroller's offset, while
 * the view itself stays put as the clipping frame. The content's extent is tracked in m_nodeW and
 * m_nodeH, not read from the inner node, whose size follows the frame's. Adding, refitting and the
 * collapsing removal change the extent and then call update, which makes, adjusts or drops the
 * scroller and bar. Offsets come back through onScroll, where ScrollViewEx also watches for the
 * end of the content.
 */
#include "ui/widgets/scroll_view.h"

#include "ui/ui_config.h"

#include <algorithm>
#include <memory>

namespace mj {
namespace {

constexpr float kCollapseStep = 15;
constexpr Millis kCollapsePeriod = 10ms;

} // namespace

ScrollView::ScrollView(float x, float y, std::optional<float> width, std::optional<float> height,
                       bool autoPositionChildren)
    : ScrollableNode(kVertical, UIConfig::defaults().scrollViewScrollBarWidth),
      m_autoPositionChildren(autoPositionChildren) {
    // The Node versions skip update, which the setSize override would run although the content
    // node does not exist yet.
    Node::setPos(x, y);
    Node::setSize(width.value_or(1), height.value_or(1));
    setEventTouch([] {});
    setEventScroll([this](const Touch& touch) {
        // There is no scroller while the content fits the frame, so such touches are ignored.
        if (Scroller* scroller = getScroller()) scroller->onEventTouch(touch);
    });
    auto& content = create<Node>(*this);
    // Through the base class, because this class's addChild forwards to m_mainNode, which is not
    // set yet.
    DrawingBase::addChild(content);
    content.setSize(getSize());
    m_mainNode = content;
}

void ScrollView::setDefaultScrollBarWidth(std::optional<float> width) {
    UIConfig::setScrollViewScrollBarWidth(width.value_or(WidgetDefaults::kScrollBarWidth));
}

void ScrollView::setScrollBarWidth(std::optional<float> width) {
    ScrollableNode::setScrollBarWidth(width.value_or(UIConfig::defaults().scrollViewScrollBarWidth));
}

void ScrollView::setDirection(Direction direction) {
    // Setting the same direction again would rebuild the scroller and lose the scroll position.
    if (direction != m_direction) ScrollableNode::setDirection(direction);
}

DrawingBase& ScrollView::setSize(float width, float height) {
    ScrollableNode::setSize(width, height);
    if (m_mainNode) m_mainNode->setSize(getSize());
    return *this;
}

void ScrollView::addChild(DrawingBase& child) {
    m_mainNode->addChild(child);
    const Size size = child.getSize();
    if (m_autoPositionChildren) {
        child.setAlign(kAlignTopLeft);
        // The extent so far is the next free place: in a vertical list, rows 50 and 30 high land
        // at y 0 and 50 and leave m_nodeH at 80.
        child.setPos(m_nodeW, m_nodeH);
        if (m_direction == kHorizontal)
            m_nodeW += size.width;
        else
            m_nodeH += size.height;
    } else if (m_direction == kHorizontal) {
        m_nodeW = std::max(m_nodeW, child.getUnalignPos().x + size.width);
    } else {
        m_nodeH = std::max(m_nodeH, child.getUnalignPos().y + size.height);
    }
    update();
}

bool ScrollView::removeChild(DrawingBase& child, bool doCleanup) {
    return m_mainNode->removeChild(child, doCleanup);
}

bool ScrollView::removeChild(DrawingBase& child, bool doCleanup, bool anim, float deltaH) {
    if (!anim) return removeChild(child, doCleanup);
    // Read before the removal, since cleanup may take the child with it.
    const float removedY = child.getPos().y;
    // Handles, because a row may itself be deleted while the slide is still running.
    std::vector<Handle<DrawingBase>> below;
    for (DrawingBase* each : m_mainNode->getChildren())
        if (each != &child && each->getPos().y > removedY) below.emplace_back(each);
    const bool removed = removeChild(child, doCleanup);
    if (below.empty()) {
        m_nodeH -= deltaH;
        update();
        return removed;
    }
    // Shared with the callback, so that it can end its own timer at the last step.
    auto timer = std::make_shared<Handle<Timer>>();
    *timer = every(kCollapsePeriod, [this, below = std::move(below), deltaH, timer, travelled = 0.0F]() mutable {
        travelled += kCollapseStep;
        const bool done = travelled >= deltaH;
        // The last step covers just the remainder: a deltaH of 40 is travelled as 15, 15 and 10.
        const float step = done ? deltaH - (travelled - kCollapseStep) : kCollapseStep;
        for (const Handle<DrawingBase>& row : below)
            if (row) row->setY(row->getPos().y - step);
        if (!done) return;
        timer->destroy();
        m_nodeH -= deltaH;
        update();
    });
    return removed;
}

std::vector<DrawingBase*> ScrollView::removeAllChildren(bool doCleanup) {
    // No update here: scroller and bar keep the old length until the next one, such as the one
    // addChild runs.
    if (m_autoPositionChildren) m_nodeW = m_nodeH = 0;
    return m_mainNode->removeAllChildren(doCleanup);
}

DrawingBase* ScrollView::getChildByName(std::string_view name) const {
    return m_mainNode->getChildByName(name);
}

void ScrollView::setNodeSize(Size size) {
    m_nodeW = size.width;
    m_nodeH = size.height;
    update();
}

void ScrollView::fitContent() {
    Size extent;
    // Measured afresh, so unlike addChild this can also shorten the extent.
    for (const DrawingBase* child : m_mainNode->getChildren()) {
        const Vec2 at = child->getUnalignPos();
        const Size size = child->getSize();
        extent.width = std::max(extent.width, at.x + size.width);
        extent.height = std::max(extent.height, at.y + size.height);
    }
    setNodeSize(extent);
}

float ScrollView::getFrameLength() const {
    return m_direction == kHorizontal ? getSize().width : getSize().height;
}

float ScrollView::getViewLength() const {
    return m_direction == kHorizontal ? m_nodeW : m_nodeH;
}

void ScrollView::onScroll(const ScrollReport& report) {
    ScrollableNode::onScroll(report);
    const Vec2 at = m_mainNode->getPos();
    const auto offset = static_cast<float>(report.offset);
    if (m_direction == kHorizontal)
        m_mainNode->setPos(offset, at.y);
    else
        m_mainNode->setPos(at.x, offset);
}

void ScrollViewEx::onScroll(const ScrollReport& report) {
    ScrollView::onScroll(report);
    // With a frame of 400 and content of 1000 the limit is -600: -601 counts as past the end, -600
    // does not. The flag is kept even without a callback, so one set while past the end waits for
    // the next crossing.
    if (getFrameLength() - getViewLength() > report.offset) {
        if (!m_isReachBottom && m_reachBottom) m_reachBottom();
        m_isReachBottom = true;
    } else {
        m_isReachBottom = false;
    }
}

} // namespace mj
