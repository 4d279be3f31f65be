// Lists that hold views only for the lines in sight: a table asks its adapter for the views of the lines that the
// frame shows, plus the one partly shown, and hands back those that leave it.
#pragma once

#include "ui/ui_config.h"
#include "ui/widgets/adapter.h"
#include "ui/widgets/scrollable_node.h"

namespace mj {

struct ItemClick {
    Adapter* adapter = nullptr;
    DrawingBase* view = nullptr;
    /// From 0.
    int index = 0;
};

struct TableScroll {
    ScrollerStatus status = kScrollerStatusStop;
    /// Of the first item shown, from 0.
    int firstIndex = 0;
    int viewCount = 0;
};

/// Items are laid out in lines along the axis, all of the size of item 1. Aligned to item edges, the frame is cut to
/// whole items and the list rests on them; multi-item, a line holds as many items as fit across.
class TableView : public ScrollableNode, public AdapterDataChangeListener {
public:
    TableView(float x, float y, std::optional<float> width, std::optional<float> height, bool autoAlignToItemEdge,
              bool isMultiItems);

    /// For the tables made afterwards; without an argument the built-in value.
    static void setDefaultScrollBarWidth(std::optional<float> width = {});
    static void setDefaultMaxClickOffset(std::optional<float> offset = {});

    /// Makes the table's adapter, in the place of the one before, and shows its items from the start.
    template <std::derived_from<Adapter> A, class... Args>
    A& setAdapter(Args&&... args) {
        A& adapter = create<A>(*this, std::forward<Args>(args)...);
        adopt(adapter);
        return adapter;
    }
    /// Shows nothing.
    void clearAdapter();
    Adapter* getAdapter() const { return m_adapter.get(); }
    /// A tap on an item: a release less than the click offset from the press, on both axes.
    void setOnItemClick(Callback<const ItemClick&> callback) { m_itemClick = std::move(callback); }
    void setOnScroll(Callback<const TableScroll&> callback) { m_scrollCallback = std::move(callback); }
    void setMaxClickOffset(std::optional<float> offset = {});
    void setScrollBarWidth(std::optional<float> width) override;
    void setDirection(Direction direction) override;
    DrawingBase& setSize(float width, float height) override;

    void onAppendData() override;
    void onChangeData() override;
    /// Keeps the place scrolled to, as far as the items still reach.
    void onRefillData() override;
    void onUpdateData(int index) override;
    /// One item a line: the items after it slide up into its place, 15 units every 10 ms, and the content keeps its
    /// length until they are there. Near the end there is not enough below to fill the place, so the items before it
    /// come down the rest of the way. Other tables refill at once.
    void onRemoveData(int index) override;

    /// The views held, in item order.
    std::vector<DrawingBase*> views() const;
    int getBeginIndex() const { return m_beginIndex; }
    float getItemLength() const { return m_itemLength; }
    int itemsPerLine() const { return m_nItemsPerLine; }

    float getFrameLength() const override;
    float getViewLength() const override { return static_cast<float>(m_nTotalLines) * m_itemLength + m_slideRoom; }
    float getUnitLength() const override { return m_autoAlignToItemEdge && m_itemLength > 0 ? m_itemLength : 1; }

protected:
    /// Each kind of table keeps its own defaults.
    TableView(float x, float y, std::optional<float> width, std::optional<float> height, bool autoAlignToItemEdge,
              bool isMultiItems, const WidgetDefaults::List& defaults);

    Vec2 getFrameOffset() const override;
    bool needScroller() const override { return static_cast<bool>(m_adapter); }
    void onScroll(const ScrollReport& report) override;
    void teardown() override;
    void onParentChanged() override;
    virtual const WidgetDefaults::List& classDefaults() const { return UIConfig::defaults().tableView; }

private:
    void adopt(Adapter& adapter);
    void rebuild();
    void measureItem();
    void countLines();
    void applyClip();
    void releaseAll();
    void showWindow(double offset);
    void place();
    void onDrag(const Touch& touch);
    void stopSlide();
    void slideStep();
    float along(Vec2 point) const { return m_direction == kHorizontal ? point.x : point.y; }
    float across(Vec2 point) const { return m_direction == kHorizontal ? point.y : point.x; }

    bool m_autoAlignToItemEdge;
    bool m_isMultiItem;
    Handle<Adapter> m_adapter;
    float m_itemLength = 0;
    float m_itemEdgeLength = 0;
    int m_nShowLines = 0;
    int m_nTotalLines = 0;
    int m_nItemsPerLine = 1;
    std::vector<Handle<DrawingBase>> m_views;
    int m_beginIndex = 0;
    double m_offset = 0;
    double m_diff = 0;
    float m_maxClickOffset;
    std::optional<Vec2> m_start;
    Callback<const ItemClick&> m_itemClick;
    Callback<const TableScroll&> m_scrollCallback;
    /// How far the items from `m_slideFrom` on are still drawn below their places, and those before it above theirs.
    float m_slide = 0;
    float m_slideAbove = 0;
    /// The room that the items below still need, kept in the content's length until they are there.
    float m_slideRoom = 0;
    int m_slideFrom = 0;
    Handle<Timer> m_slideTimer;
};

/// One item a line, downwards.
class ListView : public TableView {
public:
    ListView(float x = 0, float y = 0, std::optional<float> width = {}, std::optional<float> height = {});
    static void setDefaultScrollBarWidth(std::optional<float> width = {});
    static void setDefaultMaxClickOffset(std::optional<float> offset = {});

protected:
    const WidgetDefaults::List& classDefaults() const override { return UIConfig::defaults().listView; }
};

/// As many items a line as fit across, downwards.
class GridView : public TableView {
public:
    GridView(float x = 0, float y = 0, std::optional<float> width = {}, std::optional<float> height = {});
};

struct PageChange {
    /// From 0.
    int page = 0;
    int lastPage = 0;
};

/// Pages side by side, one an item; a swipe that has passed 35 % of a page goes on to it. No bar, unless one is set.
class ViewPager : public TableView {
public:
    ViewPager(float x = 0, float y = 0, std::optional<float> width = {}, std::optional<float> height = {});
    static void setDefaultScrollBarWidth(std::optional<float> width = {});
    static void setDefaultMaxClickOffset(std::optional<float> offset = {});

    /// Jumps; ignored for a negative page, the current one, or a pager that cannot scroll.
    void setPage(int page);
    int getCurPage() const { return m_curPage; }
    void setOnPageChanged(Callback<const PageChange&> callback) { m_pageChanged = std::move(callback); }

protected:
    void onScroll(const ScrollReport& report) override;
    const WidgetDefaults::List& classDefaults() const override { return UIConfig::defaults().viewPager; }

private:
    int m_curPage = 0;
    Callback<const PageChange&> m_pageChanged;
};

} // namespace mj
