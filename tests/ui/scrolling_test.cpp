/*
 * Checks scrolling from the Scroller, which turns touches into an offset, through the views that
 * move their content by it, to the bar that shows it. Offsets run from 0 at the start down to the
 * frame's length minus the content's, so 1000 units in a frame of 400 end at -600. Some tests
 * drive whole lists with fingers and the wheel; others feed a bare scroller events whose times
 * they choose, which makes speeds exact.
 */
#include "ui/ui_config.h"
#include "ui/ui_test.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;

/// A list places a child by the size it has when it arrives.
template <class T = Image>
T& addRow(ScrollView& list, Size size, const std::string& name = {}) {
    // Made on the stage root so that it can be sized first; addChild then moves it into the list.
    auto& row = stageRoot().add<T>("paper.png");
    row.setSize(size);
    row.setName(name);
    list.addChild(row);
    return row;
}

class Scrolling : public UiTest {
protected:
    /// A list 400 high, 1000 long: ten rows 100 high.
    ScrollViewEx& addList(int rows = 10) {
        // The last argument makes the view stack its children, so row n lies at 100 * n without
        // being placed.
        auto& list = root().add<ScrollViewEx>(100, 100, 300, 400, true);
        list.setName("list");
        for (int row = 0; row < rows; ++row) addRow(list, {300, 100}, "row" + std::to_string(row));
        return list;
    }

    /// Holds the finger down at the end, and says where.
    Vec2 pull(const DrawingBase& row, float distance, Millis hold = {}) {
        const Vec2 from = centerOf(row);
        finger(kFingerDown, from);
        // Time for the finger to rest before it moves, long enough at 300 ms for a pressed button
        // to swell.
        advance(hold);
        // Ten equal moves with a frame before each, so the list follows step by step. The finger
        // stays down, and the caller has to lift it at the point returned.
        for (int step = 1; step <= 10; ++step) {
            runFrame(kFrame);
            finger(kFingerMove, from + Vec2{0, distance * static_cast<float>(step) / 10});
        }
        return from + Vec2{0, distance};
    }

    static float contentY(const ScrollView& list) { return list.getContent().getPos().y; }

    /// Feeds a scroller by hand, with the times that the events carry.
    void gesture(Scroller& scroller, const std::vector<std::pair<Millis, float>>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The first step is the down, the last the up and the rest are moves. Tests repeat the
            // last position in the final step so that lifting the finger moves nothing.
            const FingerAction action = i == 0 ? kFingerDown : i + 1 == steps.size() ? kFingerUp : kFingerMove;
            scroller.onEventTouch({.action = action, .pos = {0, steps[i].second}, .time = steps[i].first});
        }
    }

    Scroller& makeScroller(double view, double unit = 1) {
        auto& scroller = create<Scroller>(scope, kVertical, 400, view, unit);
        // All scrollers made here report into the same list, so read or clear it before a second
        // one moves.
        scroller.setScrollCallback([this](const ScrollReport& report) { reports.push_back(report.status); });
        return scroller;
    }

    std::vector<ScrollerStatus> reports;
};

TEST_F(Scrolling, ABarShowsTheFramesShareAndShrinksPastEitherEnd) {
    struct Case {
        float frame, view, offset, place, length;
    };
    // The bar's length is frame * frame / view, 400 * 400 / 1000 = 160, and an offset of -300 puts
    // it at 300 * 400 / 1000 = 120. At -700 the content is 100 past its end, which takes 40 off
    // the length and leaves 120 against the frame's end. In the small frame the share of 5 is kept
    // while in range, but a bar that shrinks past the end is held at 8.
    for (const Case& c : {Case{400, 1000, -300, 120, 160}, Case{400, 1000, -700, 280, 120},
                          Case{400, 1000, 100, 0, 120}, Case{50, 500, -450, 45, 5}, Case{50, 500, -460, 42, 8}}) {
        auto& bar = root().add<ScrollBar>(kVertical, c.frame, c.view);
        bar.setScrollPos(c.offset);
        EXPECT_FLOAT_EQ(bar.getPos().y, c.place) << c.offset;
        EXPECT_FLOAT_EQ(bar.getSize().height, c.length) << c.offset;
        EXPECT_TRUE(bar.getVisible());
    }
    auto& fits = root().add<ScrollBar>(kVertical, 400, 400);
    fits.setScrollPos(0);
    // Content that just fits has nothing to show, so the bar's fade is already set.
    EXPECT_TRUE(fits.hasProp(ScrollBar::kFadeSlot));
}

TEST_F(Scrolling, ABarFadesOutAfterTheGestureAndTheDefaultPictureIsClassWide) {
    auto& list = addList();
    ScrollBar& bar = *list.getScrollBar();
    list.setScrollBarWidth(4);
    EXPECT_EQ(bar.getSize().width, 4);
    drag("list/row3", {0, -150});
    EXPECT_TRUE(bar.getVisible());
    advance(1s);
    EXPECT_EQ(bar.look().tint.a, 0);
    EXPECT_FALSE(bar.getVisible() && bar.look().tint.a > 0);

    ScrollBar::setDefaultImage("jade.png");
    EXPECT_EQ(root().add<ScrollBar>(kVertical, 10, 20).getFile(), "jade.png");
    // The default holds for bars made afterwards too, so it is put back, or later tests would get
    // the other picture.
    ScrollBar::setDefaultImage();
    EXPECT_EQ(root().add<ScrollBar>(kVertical, 10, 20).getFile(), "ui/scroll.png");
}

TEST_F(Scrolling, HidingAListStopsItAndABarWaitsForTheNextUpdate) {
    auto& list = addList();
    list.setScrollBarWidth(0);
    // A width of 0 takes the bar away at once, while a new width brings one only at the next
    // update.
    EXPECT_EQ(list.getScrollBar(), nullptr);
    list.setScrollBarWidth(8);
    EXPECT_EQ(list.getScrollBar(), nullptr);
    list.update();
    ASSERT_NE(list.getScrollBar(), nullptr);

    // Pulls far past the end, so the list is still on its way back when it is hidden.
    drag("list/row3", {0, -1000});
    ASSERT_TRUE(list.getScroller()->moving());
    list.setVisible(false);
    EXPECT_FALSE(list.getScroller()->moving());
    EXPECT_FALSE(list.getScrollBar()->getVisible());

    list.setVisible(true);
    // Puts row 4, which starts at 400, at the top of the frame.
    list.gotoChild(find("list/row4"));
    EXPECT_EQ(contentY(list), -400);
}

TEST_F(Scrolling, BringingAChildIntoViewMovesTheContentTheLeastWay) {
    auto& list = addList();
    struct Case {
        const char* row;
        float contentY;
    };
    // From the top: a row in view stays, one below comes up to the frame's end, one above down to its start.
    for (const Case& c : {Case{"list/row2", 0}, Case{"list/row5", -200}, Case{"list/row9", -600},
                          Case{"list/row8", -600}, Case{"list/row1", -100}}) {
        // Each call starts where the last one left the content. Row 5 ends at 600, so it needs 600
        // - 400 = 200; row 9 needs 600. Row 8 is then in view and moves nothing, and row 1 comes
        // down to its own start at 100.
        list.scrollIntoView(find(c.row));
        EXPECT_EQ(contentY(list), c.contentY) << c.row;
    }
    // A child that reaches past the content brings the content only to its end.
    auto& beyond = stageRoot().add<Image>("paper.png").pos(0, 1100);
    beyond.setSize(300, 100);
    // Goes straight into the content, past the list, so the length the list knows stays 1000 and
    // this child lies beyond it.
    list.getContent().addChild(beyond);
    list.scrollIntoView(beyond);
    EXPECT_EQ(contentY(list), -600);
}

TEST_F(Scrolling, RowsPlacedAfterTheyJoinReachTheirEndOnceTheContentIsFitted) {
    auto& list = root().add<ScrollView>(100, 100, 300, 400);
    list.setName("list");
    // Each row joins at the top in its picture's size and is grown and moved down afterwards.
    for (int row = 0; row < 10; ++row) {
        auto& each = list.add<Image>("paper.png");
        each.setName("row" + std::to_string(row));
        each.setSize(280, 100);
        each.setPos(0, 100.0F * static_cast<float>(row));
    }
    EXPECT_EQ(list.getNodeSize().height, 40) << "the list knows only the picture's size as each row joined";
    EXPECT_EQ(list.getScroller(), nullptr);

    // An aligned child counts from its own corner.
    auto& badge = list.add<Image>("paper.png");
    badge.align(kAlignCenter, 300, 50);
    list.fitContent();
    // The badge reaches further right than the rows do, while the last row, 900 + 100, still sets
    // the height.
    EXPECT_EQ(list.getNodeSize(), (Size{badge.getUnalignPos().x + badge.getSize().width, 1000}));
    EXPECT_GT(list.getNodeSize().width, 300);
    drag("list/row3", {0, -1000});
    advance(1s);
    EXPECT_EQ(contentY(list), -600);
    tap("list/row9");

    list.removeAllChildren();
    // With no children left the size becomes zero and the scroller goes as well.
    list.fitContent();
    EXPECT_EQ(list.getNodeSize(), Size{});
    EXPECT_EQ(list.getScroller(), nullptr);
}

TEST_F(Scrolling, AStackingViewPlacesItsChildrenOneBelowTheOther) {
    auto& stacked = root().add<ScrollView>(0, 0, 300, 100, true);
    for (const float height : {100, 50, 80}) addRow(stacked, {10, height});
    std::vector<float> ys;
    for (const DrawingBase* child : stacked.getChildren()) ys.push_back(child->getPos().y);
    EXPECT_THAT(ys, ElementsAre(0, 100, 150));
    EXPECT_EQ(stacked.getViewLength(), 230);

    auto& placed = root().add<ScrollView>(0, 0, 300, 100);
    // Moved after it joined, so it was counted at y 0. Even update keeps the length at 50 and does
    // not look at the new place.
    addRow(placed, {10, 50}).setPos(0, 300);
    placed.update();
    EXPECT_EQ(placed.getViewLength(), 50);
    auto& late = stageRoot().add<Image>("paper.png").pos(0, 300);
    late.setSize(10, 50);
    placed.addChild(late);
    // A later child that ends higher up does not shorten the view: 300 + 50 still stands.
    addRow(placed, {10, 40});
    EXPECT_EQ(placed.getViewLength(), 350);

    EXPECT_EQ(root().add<ScrollView>().getSize(), (Size{1, 1}));
    EXPECT_EQ(root().add<ScrollView>().getScroller(), nullptr);
}

TEST_F(Scrolling, ADragPastTheEndStopsAtAThirdOfTheFrameAndReboundsToTheEnd) {
    auto& list = addList();
    // The finger goes 1000 units, but the content stops 120 past its end, three tenths of the
    // frame.
    const Vec2 end = pull(find("list/row3"), -1000);
    EXPECT_EQ(contentY(list), -600 - 120);
    finger(kFingerUp, end);
    int frames = 0;
    // The comma counts a frame each time the condition is asked, so the rebound's length can be
    // checked.
    ASSERT_TRUE(advanceUntil([&] { return ++frames, !list.getScroller()->moving(); }));
    EXPECT_EQ(contentY(list), -600);
    EXPECT_LE(frames, 18);
}

TEST_F(Scrolling, AFlickGlidesOnAndASlowReleaseDoesNot) {
    Scroller& flicked = makeScroller(10000);
    gesture(flicked, {{0ms, 500}, {10ms, 450}, {20ms, 400}, {30ms, 350}, {50ms, 300}, {50ms, 300}});
    // 200 units in 0.05 s: 40 units a step, half of it over 20 steps.
    ASSERT_TRUE(flicked.moving());
    advance(1s);
    // The first part is the drag itself, the second the glide after the finger lifts.
    EXPECT_EQ(flicked.getOffset(), -200 - 400);
    EXPECT_EQ(reports.front(), kScrollerStatusStart);
    EXPECT_EQ(std::ranges::count(reports, kScrollerStatusStop), 1);
    EXPECT_EQ(reports.back(), kScrollerStatusStop);

    Scroller& slow = makeScroller(10000);
    // 15 units in 200 ms is too slow to glide, so the offset rests where the finger left it.
    gesture(slow, {{0ms, 500}, {100ms, 492.5F}, {200ms, 485}, {200ms, 485}});
    advance(1s);
    EXPECT_EQ(slow.getOffset(), -15);
}

TEST_F(Scrolling, AFingerFreezesAGlideAndTheDragGoesOnAsAMove) {
    Scroller& scroller = makeScroller(10000);
    gesture(scroller, {{0ms, 500}, {10ms, 450}, {20ms, 400}, {30ms, 350}, {50ms, 300}, {50ms, 300}});
    advance(50ms);
    const double frozen = scroller.getOffset();
    // Cleared so that the last check sees only what the new touch causes.
    reports.clear();
    scroller.onEventTouch({.action = kFingerDown, .pos = {0, 300}, .time = 200ms});
    advance(500ms);
    EXPECT_EQ(scroller.getOffset(), frozen);
    scroller.onEventTouch({.action = kFingerMove, .pos = {0, 310}, .time = 300ms});
    // Neither a stop for the frozen glide nor a second start is reported; the touch carries the
    // same movement on.
    EXPECT_THAT(reports, ElementsAre(kScrollerStatusMoving));
}

TEST_F(Scrolling, ARestingOffsetGoesOnToTheNextUnitOnlyPastItsTurningShare) {
    struct Case {
        float drag;
        double rest;
    };
    // The offset rests on multiples of 100. It goes on to the next once about 35 units past the
    // last: 34 past 100 falls back, 36 past goes on to 200.
    for (const Case& c : {Case{-30, 0}, Case{-40, -100}, Case{-134, -100}, Case{-136, -200}}) {
        Scroller& scroller = makeScroller(1000, 100);
        // The finger holds still for the last 400 ms, so no glide blurs where the offset settles.
        gesture(scroller, {{0ms, 500}, {400ms, 500 + c.drag}, {800ms, 500 + c.drag}});
        advance(1s);
        EXPECT_EQ(scroller.getOffset(), c.rest) << c.drag;
    }
}

TEST_F(Scrolling, WithoutReboundsAReleaseReportsTheSnapButStaysPut) {
    Scroller& scroller = makeScroller(1000, 100);
    // With no frames to rebound in, the step from -60 to the next rest at -100 is still reported,
    // as a change of -40, but the offset does not take it.
    scroller.setReboundFrames(0);
    double change = 0;
    scroller.setScrollCallback([&](const ScrollReport& report) { change = report.change; });
    gesture(scroller, {{0ms, 500}, {400ms, 440}, {800ms, 440}});
    EXPECT_EQ(scroller.getOffset(), -60);
    EXPECT_EQ(change, -40);
}

TEST_F(Scrolling, ContentThatFitsHasNoScrollerUnlessAskedAndThenReboundsHome) {
    auto& list = addList(3);
    EXPECT_EQ(list.getScroller(), nullptr);
    // Takes effect at the update that follows, which gives the list a scroller though 300 units
    // fit into 400.
    list.setScrollAlways(true);
    list.update();
    const Vec2 end = pull(find("list/row1"), 600);
    EXPECT_FLOAT_EQ(contentY(list), 120);
    finger(kFingerUp, end);
    advance(1s);
    EXPECT_EQ(contentY(list), 0);
}

TEST_F(Scrolling, ContentThatShrinksToFitComesBackIntoSight) {
    auto& list = addList();
    list.gotoBottom();
    EXPECT_EQ(contentY(list), -600);
    list.removeAllChildren();
    addRow(list, {300, 100});
    EXPECT_EQ(list.getScroller(), nullptr);
    // Left at -600, the single row would lie above the frame with no scroller to bring it back.
    EXPECT_EQ(contentY(list), 0);
}

TEST_F(Scrolling, ARemovedRowsGapClosesFifteenUnitsAtATime) {
    auto& list = addList(4);
    // The last argument is the distance to close, here the row and 10 more. Row 2 goes from 200 to
    // 90 in steps of 15, the last one cut to 5, and the length falls from 400 to 290.
    list.removeChild(find("list/row1"), true, true, 110);
    DrawingBase& row2 = find("list/row2");
    std::vector<float> ys;
    for (int event = 0; event < 8; ++event) {
        advance(10ms);
        ys.push_back(row2.getPos().y);
    }
    EXPECT_THAT(ys, ElementsAre(185, 170, 155, 140, 125, 110, 95, 90));
    EXPECT_EQ(list.getViewLength(), 290);

    // The length is already shorter right after the call, before any time passes.
    list.removeChild(find("list/row3"), true, true, 100);
    EXPECT_EQ(list.getViewLength(), 190);
}

TEST_F(Scrolling, PullingPastTheEndAsksForTheNextPageOncePerCrossing) {
    auto& list = addList();
    int pages = 0;
    list.setOnReachBottom([&] { ++pages; });
    list.gotoBottom();
    // Arriving exactly at the end is not a pull past it and asks for nothing.
    EXPECT_EQ(pages, 0);
    drag("list/row8", {0, -60}, 600ms);
    EXPECT_EQ(pages, 1);
    // Lets the content rebound to its end, so that the next drag crosses it again.
    advance(1s);
    drag("list/row8", {0, -60}, 600ms);
    EXPECT_EQ(pages, 2);
}

TEST_F(Scrolling, TheWheelScrollsAListOfButtonsWithoutClickingAndOvershootsLikeADrag) {
    auto& list = root().add<ScrollViewEx>(100, 100, 300, 400, true);
    list.setName("list");
    int clicks = 0;
    for (int row = 0; row < 10; ++row)
        addRow<Button>(list, {300, 100}, "button" + std::to_string(row)).setOnClick([&] { ++clicks; });
    int pages = 0;
    list.setOnReachBottom([&] { ++pages; });

    // Each notch moves 80 units. Six more from -240 would reach -720, past the end at -600, so the
    // list asks for a page once and then rebounds.
    wheel("list/button2", -3);
    EXPECT_EQ(contentY(list), -240);
    wheel("list/button4", -6);
    advance(1s);
    EXPECT_EQ(contentY(list), -600);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(clicks, 0);
    tap("list/button9");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AButtonInADraggedListDoesNotClick) {
    auto& list = root().add<ScrollView>(100, 100, 300, 400, true);
    int clicks = 0;
    for (int row = 0; row < 10; ++row)
        addRow<Button>(list, {300, 100}, "button" + std::to_string(row)).setOnClick([&] { ++clicks; });
    // The finger goes down on the button, but the list takes the touch over as a drag and the
    // release is no click.
    drag("button1", {0, -120});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(isShown("button1"), true);
}

TEST_F(Scrolling, AButtonInAListDraggedLessThanFiftyUnitsStillClicks) {
    for (const auto& [distance, expected] : {std::pair{-49.0F, 1}, {-50.0F, 0}}) {
        auto& list = root().add<ScrollView>(100, 100, 300, 400, true);
        int clicks = 0;
        for (int row = 0; row < 10; ++row)
            addRow<Button>(list, {300, 100}, "button" + std::to_string(row)).setOnClick([&] { ++clicks; });
        // Swollen under the finger, the button's corner lies 2.5 units above where the list holds it.
        const Vec2 held = pull(list.find("button2"), distance, 300ms);
        // The content follows the finger by the whole distance in both rounds, so a click can come
        // from a list that has scrolled.
        EXPECT_FLOAT_EQ(contentY(list), distance);
        finger(kFingerUp, held);
        EXPECT_EQ(clicks, expected) << distance;
        // The buttons' callbacks hold this round's counter by reference, so the list goes before
        // the counter does.
        list.destroy();
        advance(1s);
    }
}

} // namespace
} // namespace mj
