/*
 * Takes timers, animated values and easing curves through chosen stretches of time, then checks
 * what has fired and which values show. The timer tests create everything under one scope; advance
 * passes a stretch of time in frames, while runFrame passes one frame of any length, which is how
 * a stall is made. The easing tests need no scene and check the curves and their samples directly.
 */
#include "engine/motion/anim.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;
using TimerTest = SceneTest;

TEST_F(TimerTest, OneShotsFireOnceInOrderOfTheirTimes) {
    std::string order;
    runAfter(scope, 10ms, [&] { order += 'b'; });
    runAfter(scope, 10ms, [&] { order += 'c'; });
    // Made last but due first, so it leads the text; the two at 10 ms share a time and fire in the
    // order they were made.
    const auto first = runAfter(scope, 5ms, [&] { order += 'a'; });
    advance(4ms);
    EXPECT_TRUE(first);
    advance(1s);
    EXPECT_EQ(order, "abc");
    EXPECT_FALSE(first);
}

TEST_F(TimerTest, ZeroDelayWaitsForALaterTick) {
    int depth = 0;
    runAfter(scope, 0ms, [&] {
        depth = 1;
        // A timer made inside a callback waits for the next frame, even with no delay; otherwise
        // one that renews itself would never let the frame end.
        runAfter(scope, 0ms, [&] { depth = 2; });
    });
    EXPECT_EQ(depth, 0);
    runFrame(kFrame);
    EXPECT_EQ(depth, 1);
    runFrame(kFrame);
    EXPECT_EQ(depth, 2);
}

TEST_F(TimerTest, PeriodsKeepRealTimeAndFrameTicksNeverCatchUp) {
    int films = 0;
    int frames = 0;
    // The period is a fraction, about 41.67 ms. Rounded to 42 ms it would fire 1428 times in 60 s
    // instead of 1440.
    runEvery(scope, 1000.0ms / 24, [&] { ++films; });
    runEvery(scope, kEveryFrame, [&] { ++frames; });
    advance(60s);
    EXPECT_EQ(films, 24 * 60);
    EXPECT_EQ(frames, 60s / kFrame);
}

TEST_F(TimerTest, AStallLeavesABoundedBacklogAndNoGapInTheCount) {
    std::vector<int> counts;
    int slow = 0;
    runEvery(scope, 50ms, [&](int count) { counts.push_back(count); });
    runEvery(scope, 1s, [&] { ++slow; });
    // 200 periods of 50 ms pass in this one frame, yet five calls come, and one for the 1 s timer.
    // The next count is 5, not 200, because dropped periods are not counted.
    runFrame(10s);
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(slow, 1);
    advance(50ms);
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(TimerTest, ValuesHoldTheirStartAndEndAndCanPause) {
    auto& value = create<AnimDouble>(scope, 10, 20, Timing{.duration = 100ms, .delay = 50ms});
    int events = 0;
    value.setEvent([&] { ++events; });
    advance(49ms);
    EXPECT_EQ(value.getCurValue(), 10);
    advance(51ms);
    // 100 ms have passed, 50 of them delay, so the value is halfway, at 15. The pause keeps that
    // place: 49 ms after resuming it stands at 99 of 100 ms and the event has not come.
    value.pause();
    advance(1s);
    EXPECT_EQ(value.getCurValue(), 15);
    value.resume();
    advance(49ms);
    EXPECT_EQ(events, 0);
    advance(1s);
    EXPECT_EQ(value.getCurValue(), 20);
    EXPECT_EQ(events, 1);
}

TEST_F(TimerTest, KindsOfRunAndOfValue) {
    // A negative delay counts as none: at 175 ms this shows 75, not 76. The loop turns back
    // instead of starting over, so it shows 25.
    auto& repeat = create<AnimDouble>(scope, 0, 100, Timing{.duration = 100ms, .delay = -1ms, .type = kAnimRepeat});
    auto& loop = create<AnimDouble>(scope, 0, 100, Timing{.duration = 100ms, .type = kAnimLoop});
    auto& whole = create<AnimInt>(scope, 0, 5, Timing{500ms});
    auto& indexed = create<AnimIndex>(scope, std::vector<double>{0, 10, 50, 0, 0}, Timing{700ms});
    int turns = 0;
    loop.setEvent([&] { ++turns; });
    advance(175ms);
    EXPECT_DOUBLE_EQ(repeat.getCurValue(), 75);
    EXPECT_DOUBLE_EQ(loop.getCurValue(), 25);
    // 175 of 500 ms gives 1.75, which is cut to 1, not rounded to 2.
    EXPECT_EQ(whole.getCurValue(), 1);
    EXPECT_DOUBLE_EQ(indexed.getCurValue(), 10);
    advance(25ms);
    EXPECT_EQ(turns, 2);
}

TEST_F(TimerTest, ACallbackMayEndItselfOthersOrItsOwner) {
    int calls = 0;
    Handle<Timer> self;
    Handle<Timer> other;
    // The text is too long to be stored inside the string object, so reading it after the timer is
    // destroyed checks that the captures outlive the call.
    self = runEvery(scope, 2ms, [&, text = std::string(100, 'x')] {
        self->setEvent(nullptr);
        self.destroy();
        other.destroy();
        calls += static_cast<int>(text.size());
    });
    other = runEvery(scope, 2ms, [&] { ++calls; });
    auto& owner = create<TimerOwner>(scope);
    owner.every(2ms, [&] { owner.destroy(); });
    owner.after(3ms, [&] { ++calls; });
    advance(100ms);
    EXPECT_EQ(calls, 100);
}

TEST(EasingTest, CurvesMatchTheirEquations) {
    struct Case {
        const char* name;
        double atQuarter;
        double atThreeQuarters;
    };
    // The "ease" prefix may be left out. By hand, easeInCubic at a quarter is 0.25 cubed,
    // 0.015625; the Back and Elastic curves may leave the range 0 to 1.
    for (const Case& each : {Case{"linear", 0.25, 0.75},
                             {"swing", 0.4375, 0.9375},
                             {"easeInCubic", 0.015625, 0.421875},
                             {"QuartOut", 0.683594, 0.996094},
                             {"easeInOutQuint", 0.015625, 0.984375},
                             {"SinOut", 0.382683, 0.923880},
                             {"easeInOutExpo", 0.015625, 0.984375},
                             {"CircIn", 0.031754, 0.338562},
                             {"ElasticOut", 0.911612, 1.005524},
                             {"easeInOutElastic", 0.011969, 0.988031},
                             {"BackOut", 0.817410, 1.064137},
                             {"easeInOutBack", -0.099682, 1.099682},
                             {"BounceOut", 0.472656, 0.972656},
                             {"easeInOutBounce", 0.117188, 0.882812}}) {
        SCOPED_TRACE(each.name);
        const Ease ease = easeByName(each.name).value();
        EXPECT_NEAR(applyEase(ease, 0.25), each.atQuarter, 1e-5);
        EXPECT_NEAR(applyEase(ease, 0.75), each.atThreeQuarters, 1e-5);
    }
    EXPECT_FALSE(easeByName("Nil"));
}

TEST(EasingTest, SamplesEndExactlyOnTheEndValue) {
    const Curve curve = easedCurve(100, 50, Ease::ElasticOut);
    EXPECT_EQ(getEaseArray(curve, 1000ms).size(), 64U);
    EXPECT_EQ(getEaseArray(curve, 1000ms, 1ms).size(), 1001U);
    EXPECT_THAT(getEaseArray(curve, 17ms), ElementsAre(100, testing::_, 50));
    EXPECT_THAT(getEaseArray(curve, 0ms), ElementsAre(50));
    // A step of zero must still finish; it gives the three samples that a step of 1 ms would.
    EXPECT_EQ(getEaseArray(curve, 2ms, 0ms).size(), 3U);
}

} // namespace
} // namespace mj
