/*
 * Throws props from one seat to another and checks their paths, their timing and their removal.
 * AnimCurve computes the points of a path, and a PropThrowAnim steps through them by timer, with
 * effects before or after the flight depending on the prop. The throw is a child of the seat's
 * node but draws under a separate root on the stage, so both places must be empty once it ends.
 * The tests drive the clock by hand and read the throw's index and curve as it runs.
 */
#include "screens/table/anim/prop_throw_anim.h"

#include "base/files.h"
#include "engine/pictures.h"
#include "engine/res_text.h"
#include "model/constants.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "screens/table/anim/table_anims.h"
#include "support/scene_test.h"
#include "tools/props/sample_models.h"
#include "ui/ui_services.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

TEST(PropCurves, FollowTheirFormulas) {
    const auto arc = AnimCurve::createParabolaCurve({100, 600}, {1000, 300}, 200, 55);
    ASSERT_EQ(arc.size(), 56U);
    EXPECT_EQ(arc.front(), (Vec2{100, 600}));
    EXPECT_NEAR(arc.back().x, 1000, 1e-3);
    EXPECT_NEAR(arc.back().y, 300, 1e-3);
    EXPECT_NEAR(arc[1].x - arc[0].x, 900.0 / 55, 1e-3);
    // The middle lies at half the end's height plus h, not on the chord.
    const auto middle = [](const std::vector<Vec2>& points) {
        const auto near = std::ranges::min_element(points, {}, [](Vec2 p) { return std::abs(p.x - 550); });
        return *near;
    };
    const auto back = AnimCurve::createParabolaCurve({1000, 300}, {100, 600}, 200, 55);
    const auto apex = AnimCurve::createParabolaCurve({1100, 350}, {180, 350}, 30, 55);
    // Two steps make point 1 the middle: 300 / 2 + 200 = 350 one way and 600 / 2 + 200 = 500 the
    // other. Just the end's height counts, so a path and its reverse differ.
    EXPECT_NEAR(AnimCurve::createParabolaCurve({100, 600}, {1000, 300}, 200, 2)[1].y, 350, 1e-3);
    EXPECT_NEAR(AnimCurve::createParabolaCurve({1000, 300}, {100, 600}, 200, 2)[1].y, 500, 1e-3);
    // The top is at 350 / 2 + 30 = 205. The tolerance of 17 on x below covers one step of the
    // path, 920 / 55 or about 16.7.
    EXPECT_NEAR(std::ranges::min_element(apex, {}, &Vec2::y)->y, 205, 0.5);
    EXPECT_NEAR(std::ranges::min_element(apex, {}, &Vec2::y)->x, 640, 17);
    EXPECT_GT(middle(back).y, 450) << "below the chord's middle";

    // A line of 10 points holds its start but not its end: steps of -9 stop at -81. The parabola
    // of 55 above has 56 points and includes both ends.
    const auto left = AnimCurve::createLineCurve({0, 0}, {-90, 0}, 10);
    ASSERT_EQ(left.size(), 10U);
    EXPECT_EQ(left[1], (Vec2{-9, 0}));
    EXPECT_EQ(left.back(), (Vec2{-81, 0}));
    const auto up = AnimCurve::createLineCurve({0, 0}, {0, -110}, 10);
    EXPECT_EQ(up.back(), (Vec2{0, -99}));
    // A steep line drops its sideways part, so x stays 0 though the end lies 30 to the right.
    const auto steep = AnimCurve::createLineCurve({0, 0}, {30, 100}, 10);
    EXPECT_TRUE(std::ranges::all_of(steep, [](Vec2 p) { return p.x == 0; }));
    EXPECT_EQ(AnimCurve::createLineCurve({0, 0}, {200, 100}).size(), 20U);
}

class PropThrows : public SceneTest {
protected:
    PropThrows() {
        globals.create<Pictures>(assetDirectory());
        globals.create<TextDefaults>();
        createSampleModels(globals);
        createUiServices(globals);
    }

    // The default seats affect timing: from seat 1 to seat 2, prop 1 winds up for 15 ticks of 9
    // ms, which adds 135 ms to its lifetime.
    PropThrowAnim& start(int prop, Vec2 from, Vec2 to, LocalSeat sender = SEAT_1, LocalSeat target = SEAT_2) {
        auto& thrown = seat.add<PropThrowAnim>(*propLook(prop),
                                               PropThrow{.from = from, .to = to, .sender = sender, .target = target});
        thrown.play();
        return thrown;
    }

    /// Milliseconds until the throw has gone, in steps of 10.
    int lifetime(const Handle<PropThrowAnim>& thrown) {
        int elapsed = 0;
        // The cap ends the loop for a throw that does not go away; the 20000 returned then fails
        // the caller's upper bound.
        while (thrown && elapsed < 20000) {
            advance(10ms);
            elapsed += 10;
        }
        return elapsed;
    }

    Node& seat = root().add<Node>();
};

TEST_F(PropThrows, EachPlaysToItsEndAndThenIsGone) {
    struct Case {
        int prop;
        int from;
        int to;
    };
    // Nominal ends on a parabola: the rock's smoke clock; the bomb 32 smoke ticks after its flight; the egg's burst;
    // the soap's splash after a second's hold; the gifts' start, flight and end effects one after the other.
    const std::vector<Case> cases{{1, 3350, 3380}, {2, 3300, 3500}, {3, 6100, 6300}, {4, 4050, 4200},
                                  {5, 4200, 4240}, {6, 3480, 3490}, {7, 6600, 6700}, {8, 4050, 4200}};
    for (const Case& each : cases) {
        const Handle<PropThrowAnim> thrown = start(each.prop, {300, 520}, {1040, 260});
        const int lived = lifetime(thrown);
        EXPECT_GE(lived, each.from) << "prop " << each.prop;
        EXPECT_LE(lived, each.to) << "prop " << each.prop;
        EXPECT_EQ(seat.getChildren().size(), 0U) << "a landed throw leaves nothing under the seat";
    }
    advance(100ms);
    EXPECT_EQ(stageRoot().getChildren().size(), 1U) << "only the seat is left: every throw took its drawings along";
}

TEST_F(PropThrows, AThrownThingDriftsOnPastItsPathAndLandsAboutFiftyUnitsOff) {
    // A parabola carries the egg about 50 to the right of the path's last-but-one point.
    PropThrowAnim& arc = start(2, {300, 520}, {1040, 260});
    // This must be a copy taken before the throw runs, because the flight rewrites point 54
    // itself: its x ends 50 greater and its y is unchanged.
    const Vec2 lastButOne = arc.m_curve[54];
    int ticks = 0;
    while (arc.m_index < 55 && ticks < 1000) {
        advance(5ms);
        ++ticks;
    }
    EXPECT_EQ(ticks, 55) << "one tick for each point but the last";
    EXPECT_NEAR(arc.m_curve[54].x - lastButOne.x, 50, 0.01);
    EXPECT_EQ(arc.m_curve[54].y, lastButOne.y);
    // A straight throw aims above the face and drifts down.
    PropThrowAnim& straight = start(6, {500, 520}, {560, 200});
    EXPECT_EQ(straight.m_curve.size(), 55U);
    // The aim lies 33 units above the target's y of 200.
    EXPECT_EQ(straight.m_aim, (Vec2{560, 167}));
}

TEST_F(PropThrows, APraiseSwingsBackOnlyBetweenSomeSeatsBeforeItSetsOff) {
    // Ticks of 9 ms: with a wind-up 15 of them swing before the 55 of the path.
    const auto pathTicks = [this](LocalSeat from, LocalSeat to) {
        PropThrowAnim& thrown = start(1, {300, 520}, {1040, 260}, from, to);
        advance(810ms); // the start effect
        int ticks = 0;
        // The loop stops at the first step along the path, so a throw without a wind-up gives 1
        // and one with it 15 + 1 = 16.
        while (thrown.m_index < 1 && ticks < 200) {
            advance(9ms);
            ++ticks;
        }
        return ticks;
    };
    EXPECT_EQ(pathTicks(SEAT_1, SEAT_2), 16) << "from seat 1: fifteen ticks of wind-up";
    EXPECT_EQ(pathTicks(SEAT_3, SEAT_4), 1) << "between the top and the left: straight away";
}

TEST_F(PropThrows, LeavingTheTableEndsEveryThrowAtOnce) {
    const Handle<PropThrowAnim> first = start(7, {300, 520}, {1040, 260});
    const Handle<PropThrowAnim> second = start(7, {300, 520}, {1040, 260});
    // Prop 7 lives for at least 6600 ms, so at 2500 ms neither throw can have ended by itself.
    advance(2500ms);
    ASSERT_TRUE(first && second) << "two throws between the same seats both play";
    // The handle is taken while the throw exists, since its root cannot be reached through it
    // after the seat is destroyed.
    const Handle<Node> drawn = first->m_root;
    seat.destroy();
    EXPECT_FALSE(first);
    EXPECT_FALSE(drawn) << "what it drew on the screen's top goes with it";
}

} // namespace
} // namespace mj
