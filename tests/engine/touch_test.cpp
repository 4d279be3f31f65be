/*
 * Sends fingers and wheel turns at small trees of drawings and checks who hears them. Most tests
 * build 100 by 100 pads whose handlers write to one shared log, then read it with heard, which
 * empties it so that each check covers what came since the last. Tests of hits alone ask the
 * stage's router through hitAt and send no touch.
 */
#include "engine/motion/scheduler.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

class TouchTest : public SceneTest {
protected:
    /// Logs its name and the letter of each action: "aD aU ".
    TouchCallback logger(const std::string& name) {
        // The action indexes the letters, so its values must run down, move, up, cancel from zero.
        // The name is captured by value because the handler outlives this call.
        return [this, name](const Touch& touch) {
            m_log += name + "DMUC"[static_cast<int>(touch.action)] + ' ';
            m_last = touch;
        };
    }

    DrawingBase& pad(DrawingBase& parent, const std::string& name) {
        auto& drawing = parent.add<DrawingEmpty>().named(name).setSize(100, 100);
        drawing.setEventTouch(logger(name));
        return drawing;
    }

    static std::string hitAt(float x, float y) {
        const DrawingBase* hit = Stage::getInstance().router().touchableAt({x, y});
        return hit ? hit->getName() : "";
    }

    std::string heard() { return std::exchange(m_log, {}); }

    std::string m_log;
    Touch m_last;
};

TEST_F(TouchTest, TheTopmostDrawingWithAHandlerIsHit) {
    auto& group = root().add<DrawingEmpty>();
    auto& high = pad(group, "high").level(1);
    pad(group, "low");
    // Drawn last and over everything, but without a handler, so it must not block what lies below.
    root().add<DrawingEmpty>().setFillParent(true, true);
    EXPECT_EQ(hitAt(50, 50), "high");
    high.setEventTouch(nullptr);
    EXPECT_EQ(hitAt(50, 50), "low");
    group.setPickable(false);
    EXPECT_EQ(hitAt(50, 50), "");
    group.setPickable(true);
    group.hide();
    EXPECT_EQ(hitAt(50, 50), "");
}

TEST_F(TouchTest, HitsFollowPropsAndClips) {
    auto& group = root().add<DrawingEmpty>().pos(200, 0);
    pad(group, "a");
    // Doubled about its top left corner, the group's pad covers 200 to 400 across, so (390, 190)
    // falls at (95, 95) inside it.
    const auto scale = group.addPropScaleSolid(1, 2, 2);
    EXPECT_EQ(hitAt(390, 190), "a");
    // The clip grows with the group: its 50 units reach from 200 to 300 on the screen, so 290 is
    // inside and 310 is not.
    group.setClip({200, 0, 50, 50});
    EXPECT_EQ(hitAt(310, 50), "");
    EXPECT_EQ(hitAt(290, 50), "a");
    // A scale of zero cannot be undone to find a local point, so even the group's own corner must
    // miss.
    scale->set(0, 0);
    EXPECT_EQ(hitAt(200, 0), "");
}

TEST_F(TouchTest, AGestureStaysWhereItWentDown) {
    pad(root(), "a");
    auto& other = pad(root(), "b").pos(100, 0);
    // A move with no finger down starts nothing, so the log begins with the drag's own down.
    finger(kFingerMove, {50, 50});
    dragAt({50, 50}, {100, 0}, kFrame);
    EXPECT_EQ(heard(), "aD aM aU ");
    // The finger ends at (150, 50), over the other pad. The first pad still hears the release, and
    // current tells what lies under the finger.
    EXPECT_EQ(m_last.current.get(), &other);

    // This finger never lifts. The next down cancels the old gesture before it starts its own.
    finger(kFingerDown, {50, 50});
    tap("b");
    EXPECT_EQ(heard(), "aD aC bD bU ");
}

TEST_F(TouchTest, TapWhenShownWaitsForTheMotionOfWhatHoldsIt) {
    // As a popup shows: it grows about the middle of the screen and overshoots, and a button near the middle seems to
    // stand still for a frame at the top of the overshoot.
    auto& panel = root().add<DrawingEmpty>().setSize(400, 300).pos(440, 210);
    bool shown = false;
    panel.addPropScale(1, 0.5F, 1, {250ms, Ease::BackOut}, kCenterDrawing).removeAtEnd([&shown] { shown = true; });
    // Empty until a release comes, so a tap that never arrived differs from one that came too
    // early.
    std::optional<bool> shownAtRelease;
    pad(panel, "button").pos(200, 10).setEventTouch([&](const Touch& touch) {
        if (touch.action == kFingerUp) shownAtRelease = shown;
    });
    tapWhenShown("button");
    EXPECT_EQ(shownAtRelease, true);

    // A motion that has reached its end and holds it keeps nothing waiting.
    auto& moved = root().add<DrawingEmpty>().pos(0, 500);
    // This motion is not removed at its end, so it still holds the drawing 100 to the right when
    // the tap comes.
    moved.addPropTranslate(1, {}, {100, 0}, {100ms});
    pad(moved, "moved");
    advance(200ms);
    const FineMillis before = Scheduler::getInstance().now();
    tapWhenShown("moved");
    EXPECT_EQ(heard(), "movedD movedU ");
    EXPECT_LT(Scheduler::getInstance().now() - before, 200ms);
}

TEST_F(TouchTest, ADragOnAButtonReachesItsListUnlessAShadeCoversIt) {
    auto& list = root().add<DrawingEmpty>().setSize(100, 300);
    list.setEventDrag(logger("list"));
    pad(list, "a");
    drag("a", {0, 10}, kFrame);
    EXPECT_EQ(heard(), "aD listD aM listM aU listU ");

    // The shade is a sibling of the list, not a child, so a touch on it does not pass up to the
    // list.
    pad(root(), "shade");
    dragAt({50, 50}, {0, 10}, kFrame);
    EXPECT_EQ(heard(), "shadeD shadeM shadeU ");
    EXPECT_THAT([&] { tap("a"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("hits \"shade\"")));
}

TEST_F(TouchTest, TheWheelDragsWhatScrollsAndComesToRest) {
    auto& list = root().add<DrawingEmpty>().setSize(100, 300);
    std::vector<Touch> touches;
    list.setEventScroll([&](const Touch& touch) { touches.push_back(touch); });
    pad(list, "tile").setEventDrag(logger("drag"));
    wheel("tile", -2);

    EXPECT_EQ(heard(), "");
    // The check of the third touch from the end needs at least three; with fewer, the unsigned
    // index would wrap.
    ASSERT_GT(touches.size(), 3U);
    EXPECT_EQ(touches.front().action, kFingerDown);
    EXPECT_EQ(touches.back().action, kFingerUp);
    // Two notches move the list by 160, which is 80 each, against the sign of the turn.
    EXPECT_NEAR(touches.back().pos.y - touches.front().pos.y, -160, 0.01);
    // The last touches share one position, so the list has stopped before the finger lifts and is
    // not thrown on.
    EXPECT_EQ(touches[touches.size() - 3].pos, touches.back().pos);
}

TEST_F(TouchTest, AClaimKeepsTheFingerWithinItWhileItShowsHoweverHighTheRestLies) {
    // A reveal deep in a screen, under a bar that lies on the root above the screen.
    auto& screen = root().add<DrawingEmpty>().named("screen").level(10).setSize(1280, 720);
    auto& reveal = screen.add<DrawingEmpty>().named("reveal").level(30).setSize(1280, 720);
    auto& shade = pad(reveal, "shade").setSize(1280, 300);
    pad(shade, "button").pos(600, 0);
    auto& bar = root().add<DrawingEmpty>().named("bar").level(50).setSize(1280, 720);
    bar.setEventScroll(logger("list"));
    pad(bar, "toolbar").pos(0, 500);
    Stage::getInstance().claimFinger(reveal);
    // Claiming twice counts once: hiding the reveal later is enough to free the finger.
    Stage::getInstance().claimFinger(reveal);

    // Over the bar, the shade takes the touch; where nothing of the reveal lies, nobody does, the bar's list neither.
    EXPECT_EQ(hitAt(50, 50), "shade");
    EXPECT_EQ(hitAt(650, 50), "button");
    EXPECT_EQ(hitAt(50, 550), "");
    tapAt({50, 550});
    dragAt({50, 550}, {0, 30}, kFrame);
    Stage::getInstance().wheel({50, 550}, 2);
    advance(1s);
    EXPECT_EQ(heard(), "");

    // Of two claims that show, the one drawn on top holds the finger, wherever each was made.
    auto& award = root().add<DrawingEmpty>().named("award").level(99).setSize(1280, 720);
    pad(award, "close");
    Stage::getInstance().claimFinger(award);
    EXPECT_EQ(hitAt(50, 50), "close");
    // The reveal's button lies here, but the award's claim leaves it out until the award is
    // hidden.
    EXPECT_EQ(hitAt(650, 50), "");
    award.hide();
    EXPECT_EQ(hitAt(650, 50), "button");

    // A hidden claim holds nothing, and neither does one that has gone.
    reveal.hide();
    EXPECT_EQ(hitAt(50, 550), "toolbar");
    reveal.show();
    screen.setPickable(false);
    // The reveal cannot be touched through its unpickable parent, yet it still shows, so its claim
    // keeps the toolbar from the finger.
    EXPECT_EQ(hitAt(50, 550), "");
    EXPECT_EQ(hitAt(50, 50), "");
    reveal.destroy();
    EXPECT_EQ(hitAt(50, 550), "toolbar");
    // The bar lies here with a scroll handler alone, which does not make it a touch target.
    EXPECT_EQ(hitAt(50, 50), "");
}

TEST_F(TouchTest, ADoubleClickHoldsBackReleases) {
    pad(root(), "a").setEventDoubleClick(logger("double"));
    tap("a");
    // The release waits, since a second tap may still make this a double click; after 500 ms it is
    // delivered. When the second tap comes, neither release reaches the pad.
    EXPECT_EQ(heard(), "aD ");
    advance(500ms);
    EXPECT_EQ(heard(), "aU ");

    tap("a");
    tap("a");
    advance(1s);
    EXPECT_EQ(heard(), "aD aD doubleU ");

    drag("a", {11, 0}, kFrame);
    EXPECT_EQ(heard(), "aD aM aU ");

    finger(kFingerDown, {50, 50});
    // A shift of 10 is not reported as a move, while the drag of 11 above is. After a second held
    // down, the release comes at once.
    finger(kFingerMove, {60, 50});
    advance(1s);
    finger(kFingerUp, {60, 50});
    EXPECT_EQ(heard(), "aD aU ");
}

TEST_F(TouchTest, ADrawingMayEndInItsOwnTouch) {
    auto& popup = pad(root(), "popup");
    popup.setEventDrag(logger("drag"));
    // The handler runs on the down and destroys its own parent. The rest of the drag must find
    // nobody, or it would use a popup that has gone.
    pad(popup, "close").setEventTouch([&popup] { popup.destroy(); });
    drag("popup/close", {5, 5});
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(tryFind("popup"), nullptr);
}

TEST_F(TouchTest, FocusNeedsAPickableDrawing) {
    auto& field = pad(root(), "field");
    int calls = 0;
    field.setEventFocus([&] { ++calls; });
    field.onEventFocus(kFocusIn);
    field.setPickable(false);
    field.onEventFocus(kFocusOut);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace mj
