/*
 * Lays out an adapter's items in lines along one axis and holds views for the lines in or near the
 * frame. A new adapter or changed data goes through rebuild, which measures one item, counts the
 * lines and shows the window from the start. After that, scroll reports drive showWindow: it turns
 * an offset into a first line, trades views with the adapter and lets place position them. Offsets
 * are 0 at the start and grow negative as the list scrolls on. m_beginIndex, m_nItemsPerLine and
 * m_views together tell which item a view shows, so taps and single-item updates depend on them
 * agreeing.
 */
#include "ui/widgets/table_view.h"

#include <algorithm>
#include <cmath>

namespace mj {
namespace {

constexpr float kSlideStep = 15;
constexpr Millis kSlidePeriod = 10ms;

// The part of the length left over after whole units: 500 in units of 120 leaves 20. A unit of 0,
// as when no item has been measured, leaves nothing over instead of dividing by zero.
float remainder(float length, float unit) {
    return unit > 0 ? std::fmod(length, unit) : 0;
}

/// A pager has no bar unless it is given one.
const WidgetDefaults::List& pagerDefaults() {
    UIConfig::setViewPagerScrollBarWidth(0);
    return UIConfig::defaults().viewPager;
}

} // namespace

TableView::TableView(float x, float y, std::optional<float> width, std::optional<float> height,
                     bool autoAlignToItemEdge, bool isMultiItems)
    : TableView(x, y, width, height, autoAlignToItemEdge, isMultiItems, UIConfig::defaults().tableView) {}

TableView::TableView(float x, float y, std::optional<float> width, std::optional<float> height,
                     bool autoAlignToItemEdge, bool isMultiItems, const WidgetDefaults::List& defaults)
    : ScrollableNode(kVertical, defaults.scrollBarWidth), m_autoAlignToItemEdge(autoAlignToItemEdge),
      m_isMultiItem(isMultiItems), m_maxClickOffset(defaults.maxClickOffset) {
    // A side that is not given becomes 1. The calls name Node, which goes round this class's own
    // setSize, so the constructor neither clips nor lays out lines.
    Node::setPos(x, y);
    Node::setSize(width.value_or(1), height.value_or(1));
    setEventTouch([] {});
    setEventScroll([this](const Touch& touch) { onDrag(touch); });
}

void TableView::setDefaultScrollBarWidth(std::optional<float> width) {
    UIConfig::setTableViewScorllBarWidth(width.value_or(WidgetDefaults::kScrollBarWidth));
}

void TableView::setDefaultMaxClickOffset(std::optional<float> offset) {
    UIConfig::setTableViewMaxClickOffset(offset.value_or(WidgetDefaults::kMaxClickOffset));
}

// Without an argument the value comes from the virtual classDefaults, so a list or pager goes back
// to its own kind's default and not to the plain table's.
void TableView::setMaxClickOffset(std::optional<float> offset) {
    m_maxClickOffset = offset.value_or(classDefaults().maxClickOffset);
}

void TableView::setScrollBarWidth(std::optional<float> width) {
    ScrollableNode::setScrollBarWidth(width.value_or(classDefaults().scrollBarWidth));
}

// The old views go back before the old adapter is destroyed, because releaseAll hands them to
// whatever m_adapter holds. As listener, the table then gets the new adapter's data changes
// through the on...Data methods.
void TableView::adopt(Adapter& adapter) {
    releaseAll();
    m_adapter.destroy();
    m_adapter = adapter;
    adapter.setEventListener(this);
    rebuild();
}

void TableView::clearAdapter() {
    releaseAll();
    m_adapter.destroy();
    // Emptied before countLines and applyClip, which both read it: the line counts drop to 0 and
    // the clip opens to the whole box.
    m_adapter = nullptr;
    m_itemLength = m_itemEdgeLength = 0;
    countLines();
    applyClip();
    recreate();
}

// The order matters: the line count and the clip both use the item size, and the window uses the
// line count. Views are released first, so showWindow finds none held and asks the adapter for all
// of them again.
void TableView::rebuild() {
    stopSlide();
    releaseAll();
    measureItem();
    countLines();
    applyClip();
    recreate();
    m_beginIndex = 0;
    m_offset = 0;
    showWindow(0);
}

// Borrows the view of item 0 just to read its size, then returns it. Both lengths stay 0 when
// there is no adapter, no item or no view, and countLines takes that as nothing to lay out.
void TableView::measureItem() {
    m_itemLength = m_itemEdgeLength = 0;
    if (!m_adapter || m_adapter->getCount() == 0) return;
    DrawingBase* view = m_adapter->getView(0);
    if (!view) return;
    const Size size = view->getSize();
    m_adapter->releaseView(*view);
    m_itemLength = m_direction == kHorizontal ? size.width : size.height;
    m_itemEdgeLength = m_direction == kHorizontal ? size.height : size.width;
}

void TableView::countLines() {
    // Without items, or with items of no size, no line can be laid out.
    if (!m_adapter || m_itemLength <= 0) {
        m_nShowLines = m_nTotalLines = 0;
        m_nItemsPerLine = 1;
        return;
    }
    const Size size = getSize();
    const float crossing = m_direction == kHorizontal ? size.height : size.width;
    // At least one item a line, even if it is wider than the table, because the line count is
    // divided by this. A width of 500 holds 3 items of 150.
    m_nItemsPerLine =
        m_isMultiItem && m_itemEdgeLength > 0 ? std::max(1, static_cast<int>(crossing / m_itemEdgeLength)) : 1;
    // Rounded up so that a partly shown line counts: a frame of 500 with items of 120 shows 5
    // lines. Total lines round up too, 10 items at 3 a line making 4. The cap below keeps the
    // first line of the last window from going negative in showWindow.
    m_nShowLines = static_cast<int>(std::ceil(getFrameLength() / m_itemLength));
    m_nTotalLines = (m_adapter->getCount() + m_nItemsPerLine - 1) / m_nItemsPerLine;
    m_nShowLines = std::min(m_nShowLines, m_nTotalLines);
}

// Aligned to item edges, the frame loses what does not fill a whole item: 500 with items of 120
// becomes 480. Otherwise the unit is 1 and only a fraction is dropped.
float TableView::getFrameLength() const {
    const float length = m_direction == kHorizontal ? getSize().width : getSize().height;
    return length - remainder(length, getUnitLength());
}

// Centres the frame along the axis and the line of items across it. Three items of 150 in a width
// of 500 start at 25.
Vec2 TableView::getFrameOffset() const {
    const Size size = getSize();
    const float lineWidth = static_cast<float>(m_nItemsPerLine) * m_itemEdgeLength;
    if (m_direction == kHorizontal) return {(size.width - getFrameLength()) / 2, (size.height - lineWidth) / 2};
    return {(size.width - lineWidth) / 2, (size.height - getFrameLength()) / 2};
}

void TableView::applyClip() {
    const Size size = getSize();
    const Vec2 origin = getUnalignPos();
    if (!m_adapter) return setClip(Rect::at(origin, size));
    const float alongLength = m_direction == kHorizontal ? size.width : size.height;
    const float acrossLength = m_direction == kHorizontal ? size.height : size.width;
    const float clipAlong = m_autoAlignToItemEdge ? getFrameLength() : alongLength;
    // Several items a line cut the clip across to whole items as well. The margins are halved as
    // in getFrameOffset, so the clip's edges fall on the edges of the items.
    const float clipAcross = m_isMultiItem ? acrossLength - remainder(acrossLength, m_itemEdgeLength) : acrossLength;
    const float marginAlong = (alongLength - clipAlong) / 2;
    const float marginAcross = (acrossLength - clipAcross) / 2;
    if (m_direction == kHorizontal)
        setClip({origin.x + marginAlong, origin.y + marginAcross, clipAlong, clipAcross});
    else
        setClip({origin.x + marginAcross, origin.y + marginAlong, clipAcross, clipAlong});
}

void TableView::onParentChanged() {
    ScrollableNode::onParentChanged();
    applyClip();
}

// Turning the axis swaps which side of an item counts as its length, so everything is measured
// again and the list starts over. Setting the same direction returns early and keeps the scroll
// position.
void TableView::setDirection(Direction direction) {
    if (direction == m_direction) return;
    m_direction = direction;
    rebuild();
}

// The base takes the size first, because the clip and the line count read it back. Items are not
// measured again, and the window is drawn at the last offset.
DrawingBase& TableView::setSize(float width, float height) {
    ScrollableNode::setSize(width, height);
    applyClip();
    countLines();
    showWindow(m_diff);
    return *this;
}

// Uses the adapter that made the views, so it has to run before that adapter is destroyed or
// replaced. Slots without a view are skipped.
void TableView::releaseAll() {
    for (const Handle<DrawingBase>& view : m_views)
        if (view && m_adapter) m_adapter->releaseView(*view);
    m_views.clear();
}

void TableView::showWindow(double offset) {
    if (m_nShowLines == 0) return;
    m_diff = offset;
    const double frame = getFrameLength();
    const double view = getViewLength();
    int first = 0;
    int lines = m_nShowLines;
    if (offset >= 0) {
        m_offset = offset;
    } else if (offset < frame - view) {
        first = m_nTotalLines - m_nShowLines;
        m_offset = offset + first * m_itemLength;
    } else {
        first = static_cast<int>(std::floor(-offset / m_itemLength));
        m_offset = offset + first * m_itemLength;
        // A line cut off at the start leaves room for one more at the end, if there is one.
        if (first + m_nShowLines < m_nTotalLines) ++lines;
    }
    const int perLine = m_nItemsPerLine;
    const auto held = static_cast<int>(m_views.size());
    // Same first line and same number of lines: the views only move. The held count is rounded up
    // because the last line may be short, 8 views at 3 a line being 3 lines.
    if (first == m_beginIndex && (held + perLine - 1) / perLine == lines) return place();

    // Views of items that stay in the window are kept; the others go back to the adapter.
    const int oldFirstItem = m_beginIndex * perLine;
    const int firstItem = first * perLine;
    const int wanted = std::min(lines * perLine, m_adapter->getCount() - firstItem);
    std::vector<Handle<DrawingBase>> next(static_cast<std::size_t>(std::max(wanted, 0)));
    for (int position = 0; position < held; ++position) {
        const int item = oldFirstItem + position;
        if (item >= firstItem && item < firstItem + wanted)
            next[static_cast<std::size_t>(item - firstItem)] = std::exchange(m_views[position], nullptr);
    }
    // Views moved into the new list left null behind, so what remains here has left the window.
    // Each is taken off the table before the adapter gets it back.
    for (const Handle<DrawingBase>& gone : m_views) {
        if (!gone) continue;
        DrawingBase::removeChild(*gone);
        m_adapter->releaseView(*gone);
    }
    for (std::size_t position = 0; position < next.size(); ++position) {
        if (next[position]) continue;
        DrawingBase* made = m_adapter->getView(firstItem + static_cast<int>(position));
        if (!made) {
            next.resize(position);
            break;
        }
        DrawingBase::addChild(*made);
        next[position] = *made;
    }
    m_views = std::move(next);
    m_beginIndex = first;
    place();
}

void TableView::place() {
    const Vec2 frame = getFrameOffset();
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        if (!m_views[i]) continue;
        const auto line = static_cast<float>(i / static_cast<std::size_t>(m_nItemsPerLine));
        const auto column = static_cast<float>(i % static_cast<std::size_t>(m_nItemsPerLine));
        const int item = m_beginIndex * m_nItemsPerLine + static_cast<int>(i);
        const float slide = item >= m_slideFrom ? m_slide : -m_slideAbove;
        const float alongPos = along(frame) + static_cast<float>(m_offset) + m_itemLength * line + slide;
        const float acrossPos = across(frame) + column * m_itemEdgeLength;
        if (m_direction == kHorizontal)
            m_views[i]->setPos(alongPos, acrossPos);
        else
            m_views[i]->setPos(acrossPos, alongPos);
    }
}

// An entry is null where onUpdateData got no view back from the adapter.
std::vector<DrawingBase*> TableView::views() const {
    std::vector<DrawingBase*> shown;
    for (const Handle<DrawingBase>& view : m_views) shown.push_back(view.get());
    return shown;
}

void TableView::onScroll(const ScrollReport& report) {
    ScrollableNode::onScroll(report);
    // Done before the callback, so that the first index and view count it reports belong to the
    // new window.
    showWindow(report.offset);
    m_scrollCallback({report.status, m_beginIndex * m_nItemsPerLine, static_cast<int>(m_views.size())});
}

// The scroller gets every touch first, then a press and its release are judged as a tap. Taking
// m_start out on release means that one press gives at most one click.
void TableView::onDrag(const Touch& touch) {
    if (Scroller* scroller = getScroller()) scroller->onEventTouch(touch);
    if (touch.action == kFingerDown) {
        m_start = touch.pos;
        return;
    }
    if (!touch.released() || !m_start) return;
    const Vec2 moved = touch.pos - *std::exchange(m_start, std::nullopt);
    if (std::abs(moved.x) >= m_maxClickOffset || std::abs(moved.y) >= m_maxClickOffset || !m_itemClick) return;
    if (m_itemLength <= 0 || m_itemEdgeLength <= 0) return;

    const Vec2 local = convertSurfacePointToView(touch.pos);
    const Vec2 frame = getFrameOffset();
    const float c = along(local);
    if (c < 0 || c > getFrameLength()) return;
    const auto line = static_cast<int>(std::ceil((c - along(frame) - m_diff) / m_itemLength));
    const auto column = static_cast<int>(std::ceil((across(local) - across(frame)) / m_itemEdgeLength));
    // A touch in the margin beside a centred line hits no item: with the line starting at 25, x =
    // 10 gives column 0.
    if (column < 1 || column > m_nItemsPerLine) return;
    const int index = (line - 1) * m_nItemsPerLine + column - 1;
    const int position = index - m_beginIndex * m_nItemsPerLine;
    if (position < 0 || position >= static_cast<int>(m_views.size())) return;
    if (DrawingBase* view = m_views[static_cast<std::size_t>(position)].get())
        m_itemClick({m_adapter.get(), view, index});
}

void TableView::onAppendData() {
    // Items that arrive in a table that had none give it its item size.
    if (m_itemLength <= 0) return rebuild();
    countLines();
    update();
    showWindow(m_diff);
}

void TableView::onChangeData() {
    rebuild();
}

void TableView::onRefillData() {
    // Saved first, because rebuild goes back to 0. If 10 items of 120 shrink to 7 in a frame of
    // 500, an offset of -700 is brought back to the new end, -340.
    const double offset = m_diff;
    rebuild();
    if (Scroller* scroller = getScroller(); scroller && offset < 0)
        scroller->setOffset(std::max(offset, static_cast<double>(getFrameLength() - getViewLength())));
}

// An item out of the window needs nothing, since its view is fetched when it comes in. The new
// view takes the old one's position, so no other view is placed again. If the adapter gives none,
// the slot stays empty.
void TableView::onUpdateData(int index) {
    const int position = index - m_beginIndex * m_nItemsPerLine;
    if (position < 0 || position >= static_cast<int>(m_views.size())) return;
    Handle<DrawingBase>& slot = m_views[static_cast<std::size_t>(position)];
    if (!slot) return;
    const Vec2 at = slot->getPos();
    DrawingBase::removeChild(*slot);
    m_adapter->releaseView(*slot);
    slot = nullptr;
    if (DrawingBase* made = m_adapter->getView(index)) {
        DrawingBase::addChild(*made);
        made->setPos(at);
        slot = *made;
    }
}

void TableView::onRemoveData(int index) {
    // The adapter's count is taken to be without the removed item already: after the last of 10
    // goes, index 9 is not below 9, nothing can slide up, and the table just refills.
    const bool below = m_adapter && index < m_adapter->getCount();
    if (!below || m_nItemsPerLine != 1 || m_itemLength <= 0) return onRefillData();
    const double offset = m_diff;
    const float gap = m_itemLength;
    rebuild();
    // What the items below cannot fill without scrolling past the new end, the items before make up.
    const double end = std::min(0.0, static_cast<double>(getFrameLength() - getViewLength()));
    // With items of 120, a frame of 500 and 9 items left, the end is -580. From -300 the items
    // below slide the full 120. From -650 the offset becomes -580, so the items before come down
    // 70 and those below slide up 50. These fields are set after rebuild, which clears them.
    const double kept = std::max(offset, end);
    m_slideAbove = static_cast<float>(kept - offset);
    m_slide = m_slideRoom = gap - m_slideAbove;
    m_slideFrom = index;
    update();
    if (Scroller* scroller = getScroller(); scroller && kept < 0) scroller->setOffset(kept);
    // An offset of 0 skips setOffset, so this draws the start of the slide in that case too.
    place();
    m_slideTimer = every(kSlidePeriod, [this] { slideStep(); });
}

// Both shifts shrink by 15 and stop at 0: 50 goes 35, 20, 5, 0. When both are done, the extra room
// is dropped before update and showWindow, so that they work with the content's real length.
void TableView::slideStep() {
    m_slide = std::max(0.0F, m_slide - kSlideStep);
    m_slideAbove = std::max(0.0F, m_slideAbove - kSlideStep);
    if (m_slide > 0 || m_slideAbove > 0) return place();
    m_slideTimer.destroy();
    m_slideRoom = 0;
    update();
    showWindow(m_diff);
}

void TableView::stopSlide() {
    m_slideTimer.destroy();
    m_slide = m_slideAbove = m_slideRoom = 0;
}

void TableView::teardown() {
    // The views go back while their adapter still exists.
    releaseAll();
    m_adapter.destroy();
}

ListView::ListView(float x, float y, std::optional<float> width, std::optional<float> height)
    : TableView(x, y, width, height, false, false, UIConfig::defaults().listView) {}

void ListView::setDefaultScrollBarWidth(std::optional<float> width) {
    UIConfig::setListViewScrollBarWidth(width.value_or(WidgetDefaults::kScrollBarWidth));
}

void ListView::setDefaultMaxClickOffset(std::optional<float> offset) {
    UIConfig::setListViewMaxClickOffset(offset.value_or(WidgetDefaults::kMaxClickOffset));
}

// Has no defaults of its own: bar width and click offset are those of the plain table.
GridView::GridView(float x, float y, std::optional<float> width, std::optional<float> height)
    : TableView(x, y, width, height, false, true) {}

ViewPager::ViewPager(float x, float y, std::optional<float> width, std::optional<float> height)
    : TableView(x, y, width, height, true, false, pagerDefaults()) {
    // Set directly, because without an adapter there is nothing to rebuild.
    m_direction = kHorizontal;
}

void ViewPager::setDefaultScrollBarWidth(std::optional<float> width) {
    UIConfig::setViewPagerScrollBarWidth(width.value_or(WidgetDefaults::kScrollBarWidth));
}

void ViewPager::setDefaultMaxClickOffset(std::optional<float> offset) {
    UIConfig::setViewPagerMaxClickOffset(offset.value_or(WidgetDefaults::kMaxClickOffset));
}

void ViewPager::setPage(int page) {
    Scroller* scroller = getScroller();
    if (page < 0 || page == m_curPage || !scroller) return;
    // Page 2 with pages of 720 is an offset of -1440. m_curPage is not touched here; onScroll
    // changes it when a stop is reported.
    scroller->setOffset(-getUnitLength() * page);
}

void ViewPager::onScroll(const ScrollReport& report) {
    TableView::onScroll(report);
    // Pages passed on the way do not count, only the one at rest. With one item a line, the first
    // line shown is the page. m_curPage already holds the new page when the callback runs.
    if (report.status != kScrollerStatusStop) return;
    const int page = getBeginIndex();
    if (page == m_curPage) return;
    m_pageChanged({page, std::exchange(m_curPage, page)});
}

} // namespace mj
