/*
 * Fills list, grid, pager, tab and spinner widgets with small data sets and compares the views
 * they hold with positions worked out from the item sizes. Rows come from an adapter that turns a
 * Size into a Row, and Row counts its constructions in a static, so a test can tell a kept view
 * from a rebuilt one. Scrolling is done either by setting the scroller's offset, which takes
 * effect at once, or by simulated drags. After a drag on a pager or on tabs the tests advance the
 * clock by a second, so that the page has settled before callbacks are compared.
 */
#include "ui/ui_test.h"
#include "ui/widgets/spinner.h"
#include "ui/widgets/tab_view.h"
#include "ui/widgets/table_view.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;

/// A row that counts how often rows are made.
struct Row : Image {
    // The size is set after the base has loaded its picture, so the row measures what the
    // adapter's data says and not the 50 by 40 of paper.png.
    explicit Row(const Size& size) : Image("paper.png") {
        setSize(size);
        ++made;
    }
    // Shared by all rows of the process, so its value carries over from one test to the next
    // unless it is reset.
    static inline int made = 0;
};

using Rows = ListAdapter<Row, Size>;

class Tables : public UiTest {
protected:
    // The framework builds a new fixture for each test, so counting starts from zero whatever ran
    // before.
    Tables() { Row::made = 0; }

    // Puts the table at (100, 100) of the root with equally sized items. The name is what
    // drag("table", ...) looks up. A negative count would turn into a huge unsigned one in the
    // cast, so items must be zero or more.
    template <class Table = ListView>
    Table& addTable(Size size, int items, Size item) {
        auto& table = root().add<Table>(100, 100, size.width, size.height);
        table.setName("table");
        // Table is a template parameter, so the word template is needed for the compiler to read
        // the angle bracket as an argument list.
        table.template setAdapter<Rows>(std::vector<Size>(static_cast<std::size_t>(items), item));
        return table;
    }

    /// (item index, y) of each view held.
    static std::vector<std::pair<int, float>> window(const TableView& table) {
        std::vector<std::pair<int, float>> shown;
        int index = table.getBeginIndex() * table.itemsPerLine();
        for (const DrawingBase* view : table.views()) shown.emplace_back(index++, view->getPos().y);
        return shown;
    }
};

TEST_F(Tables, AListHoldsTheViewsOfTheLinesInSightAndOneMore) {
    ListView& list = addTable({300, 350}, 10, {300, 100});
    EXPECT_EQ(list.getViewLength(), 1000);
    EXPECT_THAT(window(list),
                ElementsAre(std::pair{0, 0.0F}, std::pair{1, 100.0F}, std::pair{2, 200.0F}, std::pair{3, 300.0F}));
    list.getScroller()->setOffset(-120);
    EXPECT_THAT(window(list), ElementsAre(std::pair{1, -20.0F}, std::pair{2, 80.0F}, std::pair{3, 180.0F},
                                          std::pair{4, 280.0F}, std::pair{5, 380.0F}));
    list.getScroller()->setOffset(-650);
    EXPECT_EQ(window(list).front(), (std::pair{6, -50.0F}));
    EXPECT_EQ(window(list).size(), 4);
    // Past the end the first line held stays 6, although it now lies wholly above the top edge.
    list.getScroller()->setOffset(-700);
    EXPECT_EQ(window(list).front(), (std::pair{6, -100.0F}));

    // Rows 0 to 3 have nothing in common with rows 6 to 9 held before, so exactly four are built;
    // a higher count would mean that lines skipped by the jump were built too.
    Row::made = 0;
    list.gotoTop();
    EXPECT_EQ(Row::made, 4);
}

// A width of 350 takes three items of 100 and leaves 50, so the columns start at 25. Seven items
// fill three lines, which makes a length of 300.
TEST_F(Tables, AGridCentresItsColumnsAndClipsToWholeItems) {
    auto& grid = addTable<GridView>({350, 250}, 7, {100, 100});
    EXPECT_EQ(grid.itemsPerLine(), 3);
    EXPECT_EQ(grid.getViewLength(), 300);
    std::vector<Vec2> places;
    for (const DrawingBase* view : grid.views()) places.push_back(view->getPos());
    EXPECT_THAT(places, ElementsAre(Vec2{25, 0}, Vec2{125, 0}, Vec2{225, 0}, Vec2{25, 100}, Vec2{125, 100},
                                    Vec2{225, 100}, Vec2{25, 200}));
    // The clip leaves out the margins of 25 on both sides and spans just the three columns.
    const Rect clip = *grid.look().clip;
    EXPECT_EQ(clip.x, 25);
    EXPECT_EQ(clip.width, 300);

    auto& adapter = dynamic_cast<Rows&>(*grid.getAdapter());
    DrawingBase* fifth = grid.views()[4];
    // Updating an item replaces its view even when the new data equal the old. Item 4 is the
    // second of the second line, so the new view belongs at (25 + 100, 100).
    adapter.updateData(4, {100, 100});
    EXPECT_NE(grid.views()[4], fifth);
    EXPECT_EQ(grid.views()[4]->getPos(), (Vec2{125, 100}));
}

// The tap and the drag of 4.9 both count as clicks on index 2, the row from 200 to 300; a travel
// of 5 already does not. The limit is therefore exclusive, and it holds in either direction.
TEST_F(Tables, AnItemClickNeedsLessTravelThanTheClickOffset) {
    ListView& list = addTable({300, 350}, 10, {300, 100});
    std::vector<int> clicked;
    list.setOnItemClick([&](const ItemClick& click) { clicked.push_back(click.index); });
    const Vec2 onThird = list.convertPointToSurface({150, 250});
    tapAt(onThird);
    dragAt(onThird, {0, 4.9F}, 32ms);
    advance(1s);
    dragAt(onThird, {5, 0}, 32ms);
    EXPECT_THAT(clicked, ElementsAre(2, 2));
}

TEST_F(Tables, AnEmptyAdapterShowsNothingUntilItemsArrive) {
    auto& list = root().add<ListView>(0, 0, 300, 350);
    Rows& adapter = list.setAdapter<Rows>();
    EXPECT_TRUE(list.views().empty());
    // An item without height yields no view, although the adapter is no longer empty.
    adapter.appendData({{300, 0}});
    EXPECT_TRUE(list.views().empty());
    // Replaces the data, so the flat item is gone and two views remain. The append that follows
    // adds to these two: 10 items of 100 give the length of 1000.
    adapter.changeData({{300, 100}, {300, 100}});
    EXPECT_EQ(list.views().size(), 2);
    adapter.appendData(std::vector<Size>(8, {300, 100}));
    EXPECT_EQ(list.getViewLength(), 1000);
    ASSERT_NE(list.getScroller(), nullptr);
}

// A page is 300 wide. A drag of 90 is 30 percent of it and falls back without a report, while 120
// is 40 percent and turns the page. Both drags take 600ms, so only the distance differs.
TEST_F(Tables, APagerSnapsOnPastItsTurningShareAndReportsThePage) {
    auto& pager = addTable<ViewPager>({300, 200}, 5, {300, 200});
    std::vector<std::pair<int, int>> pages;
    pager.setOnPageChanged([&](const PageChange& change) { pages.emplace_back(change.page, change.lastPage); });
    EXPECT_EQ(pager.getScrollBar(), nullptr);
    drag("table", {-90, 0}, 600ms);
    advance(1s);
    EXPECT_TRUE(pages.empty());
    drag("table", {-120, 0}, 600ms);
    advance(1s);
    EXPECT_THAT(pages, ElementsAre(std::pair{1, 0}));
    // The new page can be read at once, without advancing the clock.
    pager.setPage(3);
    EXPECT_EQ(pager.getCurPage(), 3);
}

TEST_F(Tables, APagerAlsoReportsItsScrollingToWhoeverAsked) {
    auto& pager = addTable<ViewPager>({300, 200}, 5, {300, 200});
    std::vector<int> firsts;
    pager.setOnScroll([&](const TableScroll& scroll) { firsts.push_back(scroll.firstIndex); });
    pager.setPage(2);
    // Must stop the test on failure, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(firsts.empty());
    EXPECT_EQ(firsts.back(), 2);
}

// A handle turns false once its object is gone, which shows the lifetime from outside: the first
// adapter ends when another takes its place, the second together with the list.
TEST_F(Tables, AnAdapterLivesAsLongAsItsTableAndNoLonger) {
    ListView& list = addTable({300, 350}, 3, {300, 100});
    Handle<Adapter> first = *list.getAdapter();
    Handle<Adapter> second = list.setAdapter<Rows>(std::vector<Size>(2, {300, 100}));
    EXPECT_FALSE(first);
    EXPECT_EQ(list.views().size(), 2);
    // From here on only the handle may be used, since the reference to the list no longer refers
    // to a living widget.
    list.destroy();
    EXPECT_FALSE(second);
}

TEST_F(Tables, ACacheKeepsTheViewsThatScrollOutUntilTheirDataChange) {
    auto& list = root().add<ListView>(0, 0, 300, 350);
    auto& adapter = list.setAdapter<CachedListAdapter<Row, Size>>(std::vector<Size>(10, {300, 100}));
    // Visiting both ends first builds the rows of each, so the second trip to the bottom must find
    // them in the cache and leave the count alone.
    list.gotoBottom();
    list.gotoTop();
    const int made = Row::made;
    list.gotoBottom();
    EXPECT_EQ(Row::made, made);
    // Equal sizes still count as new data: the cached rows are dropped and built again.
    adapter.changeData(std::vector<Size>(10, {300, 100}));
    EXPECT_GT(Row::made, made);
}

TEST_F(Tables, TabsLieAFrameApartAndTheViewSaysWhichShows) {
    auto& tabs = root().add<TabView>(100, 100, 400, 300);
    tabs.setName("tabs");
    // Tabs are numbered from 1, and addTab returns the number given. The pages start out under the
    // stage root and are handed to the tab view from there.
    for (int tab = 1; tab <= 3; ++tab) {
        auto& page = stageRoot().add<Image>("jade.png");
        page.setSize(400, 300);
        page.setName("tab" + std::to_string(tab));
        EXPECT_EQ(tabs.addTab(page), tab);
    }
    // Two frames of 300 lie above the third tab, as tabs run downwards until the direction is
    // changed; sideways the distance is two widths of 400.
    EXPECT_EQ(tabs.getTab(3)->getPos().y, 600);
    std::vector<std::pair<int, int>> told;
    tabs.setTabChangedCallback([&](const TabChange& change) { told.emplace_back(change.index, change.lastIndex); });
    drag("tabs", {0, -200}, 600ms);
    advance(1s);
    drag("tabs", {0, -200}, 600ms);
    advance(1s);
    EXPECT_THAT(told, ElementsAre(std::pair{2, 1}, std::pair{3, 2}));

    tabs.setDirection(kHorizontal);
    EXPECT_EQ(tabs.getTab(3)->getPos(), (Vec2{800, 0}));
    // Removing a tab renumbers those behind it and moves them up: tab2 becomes number 1, and tab3
    // becomes number 2 at x 400. An unknown name changes nothing.
    tabs.removeTab(*tabs.getTab(1));
    EXPECT_EQ(tabs.getTab(1)->getName(), "tab2");
    EXPECT_EQ(tabs.getTab(2)->getPos().x, 400);
    tabs.removeTabByName("nothing");
    EXPECT_EQ(tabs.getTabIndexByName("tab3"), 2);

    auto& single = root().add<TabView>(0, 0, 100, 100);
    single.add<Image>("jade.png");
    EXPECT_EQ(single.getScroller(), nullptr);
}

// The chosen record moves to the front and the others keep their order. From 5, 2, 9 the choice of
// 2 gives 2, 5, 9, so the open list offers 5 and 9; choosing 9 then gives 9, 2, 5.
TEST_F(Tables, ASpinnerOffersTheOthersAndPutsTheChoiceFirst) {
    auto& spinner = root().add<Spinner>(std::vector<SpinnerItem>{{5, "雀神"}, {2, "雀圣"}, {9, "雀王"}}, 2);
    spinner.pos(100, 100);
    EXPECT_EQ(find<Text>("choose_text").getText(), "雀圣");
    tap("arrow_btn");
    ASSERT_TRUE(spinner.isOpen());
    // Two rows of 62 each.
    EXPECT_EQ(spinner.listView()->getSize().height, 124);
    std::vector<std::string> rows;
    for (const DrawingBase* row : spinner.listView()->getChildren()) rows.push_back(row->getName());
    EXPECT_THAT(rows, ElementsAre("item_5", "item_9"));
    advance(300ms);
    tap(*find("item_9").getChildren().back());
    EXPECT_FALSE(spinner.isOpen());
    EXPECT_EQ(spinner.getIsChanged(), (std::pair{true, 9}));
    std::vector<int> order;
    for (const SpinnerItem& item : spinner.items()) order.push_back(item.id);
    EXPECT_THAT(order, ElementsAre(9, 2, 5));
    EXPECT_EQ(find<Text>("choose_text").getText(), "雀王");

    tap("arrow_btn");
    tap("arrow_btn");
    EXPECT_FALSE(spinner.isOpen());
}

// An id that no record has, here 0, makes the first record the current one and reports it as
// changed, but the arrow stays disabled even with two records.
TEST_F(Tables, ASpinnerWithoutAChoiceOrWithOneRecordDoesNotOpen) {
    auto& untitled = root().add<Spinner>(std::vector<SpinnerItem>{{5, "雀神"}, {2, "雀圣"}}, 0);
    EXPECT_EQ(untitled.getIsChanged(), (std::pair{true, 5}));
    EXPECT_FALSE(untitled.find<Button>("arrow_btn").getEnable());
    auto& single = root().add<Spinner>(std::vector<SpinnerItem>{{5, "雀神"}}, 5);
    EXPECT_FALSE(single.find<Button>("arrow_btn").getEnable());

    auto& many =
        root().add<Spinner>(std::vector<SpinnerItem>{{1, "一"}, {2, "二"}, {3, "三"}, {4, "四"}, {5, "五"}}, 1);
    many.pos(600, 100);
    tap(many.find("arrow_btn"));
    // Four records are left to offer, yet the height is that of three rows, 3 * 62 = 186, so the
    // list has to scroll.
    EXPECT_EQ(many.listView()->getSize().height, 186);
    EXPECT_NE(many.listView()->getScroller(), nullptr);
}

} // namespace
} // namespace mj
