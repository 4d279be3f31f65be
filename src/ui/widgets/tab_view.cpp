/*
 * Lays tabs one frame apart on a content node and moves that node by the scroller's offset.
 * Adding, removing or turning the view sets the positions of the tabs; onScroll() moves the
 * content and, at a stop, works out the current tab and reports it. m_curIndex changes only there,
 * not when tabs come or go.
 */
#include "ui/widgets/tab_view.h"

#include <cmath>

namespace mj {

TabView::TabView(float x, float y, float width, float height) : ScrollableNode(kVertical, 0) {
    Node::setPos(x, y);
    Node::setSize(width, height);
    auto& content = create<Node>(*this);
    // The base method is named because this class's addChild() would make the content a tab of
    // itself.
    DrawingBase::addChild(content);
    m_mainNode = content;
    setEventTouch([] {});
    setEventScroll([this](const Touch& touch) {
        if (Scroller* scroller = getScroller()) scroller->onEventTouch(touch);
    });
}

float TabView::getFrameLength() const {
    return m_direction == kHorizontal ? getSize().width : getSize().height;
}

float TabView::getViewLength() const {
    return static_cast<float>(m_tabs.size()) * getFrameLength();
}

int TabView::addTab(DrawingBase& tab) {
    // Read before the tab joins the list, the view length is where the new tab starts: 800 after
    // two tabs of 400.
    const float at = getViewLength();
    m_mainNode->addChild(tab);
    tab.setPos(m_direction == kHorizontal ? at : 0, m_direction == kHorizontal ? 0 : at);
    m_tabs.emplace_back(tab);
    update();
    return static_cast<int>(m_tabs.size());
}

bool TabView::removeTab(DrawingBase& tab, bool doCleanup) {
    const auto found = std::ranges::find(m_tabs, Handle<DrawingBase>(tab));
    if (found == m_tabs.end()) return false;
    m_tabs.erase(found);
    m_mainNode->removeChild(tab, doCleanup);
    // Closes the gap that the removed tab left.
    placeTabs();
    update();
    return true;
}

void TabView::removeTabByName(std::string_view name) {
    if (DrawingBase* tab = getTabByName(name)) removeTab(*tab);
}

DrawingBase* TabView::getTabByName(std::string_view name) const {
    return m_mainNode->getChildByName(name);
}

DrawingBase* TabView::getTab(int index) const {
    if (index < 1 || index > static_cast<int>(m_tabs.size())) return nullptr;
    return m_tabs[static_cast<std::size_t>(index) - 1].get();
}

std::optional<int> TabView::getTabIndexByName(std::string_view name) const {
    const DrawingBase* tab = getTabByName(name);
    for (std::size_t i = 0; tab && i < m_tabs.size(); ++i)
        if (m_tabs[i].get() == tab) return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::vector<DrawingBase*> TabView::removeAllChildren(bool doCleanup) {
    m_tabs.clear();
    return m_mainNode->removeAllChildren(doCleanup);
}

void TabView::setDirection(Direction direction) {
    if (direction == m_direction) return;
    // Has to be set before placeTabs(), which takes both the frame length and the axis from it.
    m_direction = direction;
    placeTabs();
    ScrollableNode::setDirection(direction);
}

void TabView::placeTabs() {
    const float frame = getFrameLength();
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        const float at = static_cast<float>(i) * frame;
        // An empty handle is skipped but still takes up its frame.
        if (m_tabs[i]) m_tabs[i]->setPos(m_direction == kHorizontal ? at : 0, m_direction == kHorizontal ? 0 : at);
    }
}

void TabView::onScroll(const ScrollReport& report) {
    ScrollableNode::onScroll(report);
    const auto offset = static_cast<float>(report.offset);
    m_mainNode->setPos(m_direction == kHorizontal ? offset : 0, m_direction == kHorizontal ? 0 : offset);
    if (report.status != kScrollerStatusStop) return;
    // The offset runs negative: -800 with a frame of 400 gives 2, so tab 3. The small addition
    // keeps a quotient such as 1.99995 from being floored to the tab before.
    const int last = std::exchange(m_curIndex, static_cast<int>(std::floor(-offset / getFrameLength() + 1e-4)) + 1);
    m_tabChangedCallback({m_curIndex, last});
}

} // namespace mj
