/*
 * Tests the tree of drawings: layout, ownership, lookup by name, drawing order, and the props and
 * transitions that animate it. Trees are built below root(), time is moved on with advance(), and
 * results are read as positions or as a log. For the log, each image shows a Probe that appends
 * its letter to m_log when drawn, so a string such as "pab" gives both which drawings appeared and
 * in what order. Boxes are 100 by 50 unless a test says otherwise, and the expected positions
 * follow from that and a screen of 1280 by 720.
 */
#include "engine/drawing/drawing_pack_image.h"
#include "engine/motion/transition.h"
#include "platform/renderer.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;

// Allows a hundredth of a unit, since rotation and scaling leave rounding errors.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

/// Notes that it was drawn, and how.
struct Probe : ResBase {
    // The log is held by reference, so all probes of a test write into one string, which must
    // outlive them.
    Probe(std::string& log, char letter) : log(log), letter(letter) {}
    Size getSize() const override { return {100, 40}; }
    void draw(Renderer&, Size, const Matrix&, const Paint& paint, const std::optional<Insets>&) const override {
        log += letter;
        tint = paint.tint;
    }

    std::string& log;
    char letter;
    // Mutable because draw() is const; it holds the tint of the latest draw only.
    mutable Tint tint;
};

class DrawingTest : public SceneTest {
protected:
    static DrawingBase& box(DrawingBase& parent, float width = 100, float height = 50) {
        return parent.add<DrawingEmpty>().setSize(width, height);
    }

    DrawingImage& image(DrawingBase& parent, char letter) {
        return parent.add<DrawingImage>(std::make_shared<Probe>(m_log, letter));
    }

    // Clears the log first, so the result covers one drawing of the whole stage and nothing from
    // before, such as a snapshot being taken.
    std::string drawn() {
        m_log.clear();
        Renderer renderer(kScreenSize, {1280, 720});
        Stage::getInstance().draw(renderer);
        return m_log;
    }

    // Draws first, because the probe knows its tint only from being drawn. The image must show a
    // Probe, or the cast throws.
    Tint drawnTint(const DrawingImage& image) {
        drawn();
        return dynamic_cast<Probe&>(*image.shownRes()).tint;
    }

    std::string m_log;
};

TEST_F(DrawingTest, OffsetsCountInwardsFromTheAlignedEdge) {
    auto& drawing = box(root());
    // 1280 - 100 - 10 = 1170 and 720 - 50 - 20 = 650.
    EXPECT_THAT(drawing.align(kAlignBottomRight, 10, 20).getUnalignPos(), IsAt(1170, 650));
    // Centred, the offsets are added: 590 + 10 and 335 + 20. An align() without offsets keeps the
    // former ones, which the next two lines rely on as well.
    EXPECT_THAT(drawing.align(kAlignCenter).getUnalignPos(), IsAt(600, 355));
    EXPECT_THAT(drawing.align(kAlignLeft).getUnalignPos(), IsAt(10, 355));
    EXPECT_THAT(drawing.align(kAlignTop).getUnalignPos(), IsAt(600, 20));
}

TEST_F(DrawingTest, ResizingCascadesThroughFillingChildren) {
    auto& parent = box(root());
    auto& full = box(parent).pos(5, 5);
    // Filling both ways drops the position 5, 5 that was set before; filling one way, as the bar
    // does below, drops only that coordinate.
    full.setFillParent(true, true);
    auto& bar = box(full).pos(7, 9);
    bar.setFillParent(true, false);
    auto& region = box(full).align(kAlignCenter, 3, 3);
    region.setFillRegion(Insets{.left = 10, .right = 30, .top = 20, .bottom = 40});
    auto& centred = box(full).align(kAlignCenter);

    parent.setSize(400, 300);
    EXPECT_THAT(full.getPos(), IsAt(0, 0));
    EXPECT_EQ(bar.getSize(), (Size{400, 50}));
    EXPECT_THAT(bar.getUnalignPos(), IsAt(0, 9));
    // 400 - 10 - 30 = 360 and 300 - 20 - 40 = 240. The insets also decide the place, in spite of
    // the centring with offsets 3, 3.
    EXPECT_EQ(region.getSize(), (Size{360, 240}));
    EXPECT_THAT(region.getUnalignPos(), IsAt(10, 20));
    EXPECT_THAT(centred.getUnalignPos(), IsAt(150, 125));

    EXPECT_TRUE(parent.removeChild(full));
    EXPECT_FALSE(parent.removeChild(full));
    EXPECT_EQ(full.getParent(), nullptr);
    // Without a parent a filling drawing takes the size of the screen, and its own filling child
    // follows.
    EXPECT_EQ(bar.getSize(), (Size{1280, 50}));
}

TEST_F(DrawingTest, ADrawingEndsWithItsPresentParent) {
    struct Forgetful : DrawingEmpty {
        // Leaves out whatever the base class does here, so the test shows that detaching does not
        // depend on an override calling it.
        void teardown() override {}
    };
    auto& first = box(root());
    auto& second = box(root());
    // Added to `first` and then moved, so its life must hang on `second` alone.
    const Handle<DrawingBase> child = first.add<Forgetful>().addTo(second);
    const auto timer = child->every(1s, [] {});
    auto& sibling = second.add<Forgetful>();
    // A parent cannot become the child of its own child; the tree would have a loop.
    EXPECT_THROW(child->addChild(second), std::logic_error);

    // The child has left `first` and survives it, while the destroyed sibling leaves the list of
    // children at once.
    first.destroy();
    sibling.destroy();
    EXPECT_THAT(second.getChildren(), ElementsAre(child.get()));
    // Ends the whole subtree: the handle empties, the child's timer goes with it, and a box added
    // to the ended parent is not alive either.
    second.removeSelf();
    EXPECT_FALSE(child);
    EXPECT_FALSE(timer);
    EXPECT_FALSE(box(second).alive());
    EXPECT_TRUE(root().getChildren().empty());
}

TEST_F(DrawingTest, NamesAndPaths) {
    auto& top = box(root()).named("top");
    // An unnamed box lies between "top" and "middle", to show how searches and paths treat such a
    // level.
    auto& middle = box(box(top)).named("middle");
    auto& deep = box(middle).named("leaf");
    auto& direct = box(top).named("leaf");

    // Two drawings are called "leaf". The direct child is found although the branch with the
    // deeper one was attached earlier.
    EXPECT_EQ(top.findChildByName("leaf"), &direct);
    // Looks at direct children only, and "middle" is a grandchild.
    EXPECT_EQ(top.getChildByName("middle"), nullptr);
    // Each step of a path searches below the one before, so the unnamed box need not be mentioned;
    // path() leaves it out too.
    EXPECT_EQ(&top.find("middle/leaf"), &deep);
    EXPECT_EQ(top.tryFind<DrawingImage>("leaf"), nullptr);
    EXPECT_THROW(top.find("middle/none"), std::logic_error);
    EXPECT_EQ(deep.path(), "top/middle/leaf");
    // The names run from the given ancestor to the drawing, both included. For a drawing that is
    // no ancestor there is no answer.
    EXPECT_THAT(deep.getRelativeName(middle).value(), ElementsAre("middle", "leaf"));
    EXPECT_FALSE(deep.getRelativeName(direct));
}

TEST_F(DrawingTest, SiblingsDrawByLevelAndThenByAttachment) {
    auto& parent = image(root(), 'p');
    auto& a = image(parent, 'a');
    auto& b = image(parent, 'b');
    // Level -1 puts it before its siblings but still after the parent, which draws first.
    image(parent, 'c').setLevel(-1);
    EXPECT_EQ(drawn(), "pcab");
    // Adding a child again moves it behind its siblings of the same level.
    parent.addChild(a);
    EXPECT_EQ(drawn(), "pcba");
    b.setLevel(1);
    EXPECT_EQ(drawn(), "pcab");
    parent.hide();
    EXPECT_EQ(drawn(), "");
}

TEST_F(DrawingTest, PropsComposeAndReachTheSubtree) {
    auto& parent = box(root()).pos(100, 100);
    auto& child = image(parent, 'a');
    parent.addPropTranslateSolid(1, 10, 0);
    parent.addPropScaleSolid(2, 2, 2, kCenterDrawing);
    parent.addPropTranslate(3, {0, 5}, {0, 25}, {.duration = 100ms, .delay = 100ms});
    // The corner lies 50, 25 from the centre, so doubling moves it from 100, 100 to 50, 75. The
    // solid shift adds 10, 0, and the third prop already adds its start 0, 5 during its delay.
    EXPECT_THAT(child.getAbsolutePos(), IsAt(60, 80));
    parent.addPropRotate(4, 0, 90, {100ms}, kCenterDrawing);
    parent.setTransparency(0.5);
    parent.addPropTransparency(5, 1, 0.5, {100ms});
    parent.addPropColor(6, {}, {.r = 0.5}, {100ms});
    child.setColor({255, 0, 255});
    advance(1s);
    // The centre is now at 160, 150. The corner's offset from it, doubled to -100, -50, turns by
    // 90 degrees into 50, -100, which gives 210, 50.
    EXPECT_THAT(child.getAbsolutePos(), IsAt(210, 50));
    // Colours and transparencies multiply down the tree: red 0.5 x 1, and 0.5 x 0.5 = 0.25 for the
    // parent's own value and its prop.
    EXPECT_EQ(drawnTint(child), (Tint{0.5, 0, 1, 0.25}));

    parent.stopAllActions();
    EXPECT_THAT(child.getAbsolutePos(), IsAt(100, 100));
}

TEST_F(DrawingTest, ATakenSlotRefusesUntilItsPropIsRemoved) {
    auto& drawing = box(root());
    int ends = 0;
    // The end event may empty its own slot and fill it again at once, while the finished prop is
    // still being dealt with.
    drawing.addPropScale(1, 1, 2, {100ms}).setEvent([&] {
        EXPECT_TRUE(drawing.removeProp(1));
        drawing.addPropTranslate(1, {}, {8, 0}, {100ms}).removeAtEnd([&] { ++ends; });
    });
    // A refused prop gives an empty result on which setEvent() can still be called; its event does
    // not run.
    EXPECT_FALSE(drawing.addPropTransparency(1, 0, 1, {10ms}).setEvent([] { FAIL(); }));
    EXPECT_FALSE(drawing.addPropRotateSolid(1, 90));
    advance(1s);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(drawing.removeProp(1));
}

TEST_F(DrawingTest, PathsBendOnTheirWay) {
    auto& jumper = box(root());
    auto& bent = box(root());
    auto& circling = box(root());
    jumper.addPropTranslateJump(1, {}, {100, 0}, 2, {0, -50}, {400ms});
    bent.addPropTranslateCurve(1, {}, {100, 0}, {50, 80}, {200ms});
    circling.addPropTranslateEllipse(1, {10, 10}, {30, 20}, 0, {400ms});
    advance(100ms);
    // Two jumps in 400 ms take 200 ms each, so after 100 ms the first is at its top and a quarter
    // of the way is done.
    EXPECT_THAT(jumper.getAbsolutePos(), IsAt(25, -50));
    // Halfway along a curve with the control point 50, 80: half of that point plus a quarter of
    // the end gives 50, 40.
    EXPECT_THAT(bent.getAbsolutePos(), IsAt(50, 40));
    // A quarter turn around 10, 10 with radii 30 and 20 ends straight below the centre, at 10, 10
    // + 20.
    EXPECT_THAT(circling.getAbsolutePos(), IsAt(10, 30));
    advance(1s);
    EXPECT_THAT(jumper.getAbsolutePos(), IsAt(100, 0));
}

TEST_F(DrawingTest, AFrameAnimationEndsOnItsLastFrame) {
    auto& film = image(root(), 'a');
    film.addImage(std::make_shared<Probe>(m_log, 'b'), 1);
    // The index runs to 2 although the images are 0 and 1, so each gets 100 ms; the end value 2
    // shows the last image.
    film.addPropImageIndex(1, 0, 2, {200ms});
    advance(99ms);
    EXPECT_EQ(drawn(), "a");
    advance(1ms);
    EXPECT_EQ(drawn(), "b");
    advance(1s);
    EXPECT_EQ(drawn(), "b");
}

TEST_F(DrawingTest, ASnapshotStandsInForItsSubtree) {
    auto& parent = image(root(), 'p');
    image(parent, 'a');
    EXPECT_EQ(parent.packDrawing(true)->getSize(), parent.getSize());
    // Taking the snapshot drew the subtree once, into the log that has not been cleared since.
    EXPECT_EQ(m_log, "pa");
    image(parent, 'b');
    // The snapshot replaces what was there when it was taken; only the child added later is drawn
    // by itself.
    EXPECT_EQ(drawn(), "b");
    parent.packDrawing(false);
    EXPECT_EQ(drawn(), "pab");
    EXPECT_EQ(parent.getChildren().size(), 2U);
    EXPECT_EQ(DrawingPackImage::textureSize({3000, 900}), (PixelSize{1024, 720}));
}

TEST_F(DrawingTest, AMaskIsDrawnOnlyAsTheMask) {
    auto& masked = image(root(), 'a');
    auto& mask = image(root(), 'm');
    masked.setMaskDrawing(mask);
    // The mask was attached second but is drawn first, just before the drawing that it masks, and
    // not again in its own place.
    EXPECT_EQ(drawn(), "ma");
    masked.delMaskDrawing(mask);
    EXPECT_EQ(drawn(), "am");
}

TEST_F(DrawingTest, TweensShowTheirWayAndFixTheirEnd) {
    auto& drawing = image(root(), 'a');
    drawing.align(kAlignTopRight).setTransparency(0);
    int completed = 0;
    transition::moveBy(drawing, {100, 20}, {1, {200ms}, [&] { ++completed; }});
    transition::fadeIn(drawing, {2, {200ms}});
    transition::tintTo(drawing, {255, 0, 255}, {3, {200ms}});
    // Slot 1 belongs to the move, so this fade is refused and its callback must not run.
    transition::fadeOut(drawing, {1, {10ms}, [] { FAIL(); }});
    advance(100ms);
    // Offsets from the top right count inwards: halfway, the drawing has gone 50 to the left of
    // 1180 and 10 down.
    EXPECT_THAT(drawing.getAbsolutePos(), IsAt(1130, 10));
    EXPECT_EQ(drawnTint(drawing), (Tint{1, 0.5, 1, 0.5}));
    advance(100ms);
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(drawing.getAbsolutePos(), IsAt(1080, 20));
    EXPECT_EQ(drawing.getColor(), (Color{255, 0, 255}));
    EXPECT_EQ(drawing.getTransparency(), 1);

    transition::scaleTo(drawing, {2, 2}, {1});
    transition::rotateTo(drawing, 180, {2});
    advance(2s);
    // Its size is 100 by 40, so its centre is at 1130, 40. The corner's offset -50, -20 doubles
    // and then turns by 180 degrees into 100, 40.
    EXPECT_THAT(drawing.getAbsolutePos(), IsAt(1230, 80));
}

TEST_F(DrawingTest, ADrawingMayEndInItsOwnAnimation) {
    auto& drawing = box(root());
    transition::fadeOut(drawing, {1, {100ms}, [&] { drawing.destroy(); }});
    // Ends at the same moment as the fade, whose callback has destroyed the drawing by then, so
    // this one must stay silent.
    transition::moveBy(drawing, {1, 1}, {2, {100ms}, [] { FAIL(); }});
    advance(1s);
    EXPECT_TRUE(root().getChildren().empty());
}

} // namespace
} // namespace mj
