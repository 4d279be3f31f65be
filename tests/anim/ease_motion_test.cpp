/*
 * Checks the interpolation curves against a table of values, then the motion that feeds a curve
 * with elapsed time. The table also samples beyond t = 1, because a motion goes on ticking past
 * its end until its handler destroys it.
 */
#include "anim/ease_motion.h"

#include "support/scene_test.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

struct Sample {
    int kind;
    std::vector<double> arguments;
    double t;
    double value;
};

TEST(Interpolators, GiveTheirValuesAlsoPastTheEnd) {
    // An empty list asks for a curve's default. The argument scales the exponent: accelerate gives
    // 0.5^2 = 0.25 by default and 0.5^3 = 0.125 with 1.5, and decelerate gives 1 - 0.5^4 = 0.9375
    // with 2.
    const std::vector<Sample> samples{
        {kEaseOut, {}, 0.025, 0.1591},
        {kEaseOut, {}, 0.1, 0.5},
        {kEaseOut, {}, 1.0, 1.0},
        {kEaseOut, {}, 1.025, 0.99918},
        {kEaseOut, {}, 1.661, 1.0},
        {kCCEaseOut, {}, 1.1, 0.9755},
        {kCCEaseOut, {}, 1.5, 0.5},
        {kCCEaseOut, {}, 2.0, 0.0},
        {kAnticipate, {}, 1.1, 1.573},
        {kAnticipate, {}, 1.5, 5.625},
        {kAnticipate, {}, 0.45, -0.1316},
        {kAnticipateOvershoot, {}, 0.5, 0.5},
        {kAnticipateOvershoot, {}, 0.25, -0.125},
        {kAnticipateOvershoot, {}, 0.75, 1.125},
        {kAnticipateOvershoot, {}, 1.0, 1.0},
        {kBounce, {}, 0.0, 0.0},
        {kBounce, {}, 1.0, 1.0},
        {kCycle, {}, 0.5, 0.0},
        {kCycle, {}, 1.0, 0.0},
        {kBounce1, {}, 0.0, 0.5},
        {kBounce1, {}, 0.9, 0.85},
        {kBounce1, {}, 1.0, 1.0},
        {kAccelerate, {}, 0.5, 0.25},
        {kAccelerate, {1.5}, 0.5, 0.125},
        {kDecelerate, {}, 0.5, 0.75},
        {kDecelerate, {2}, 0.5, 0.9375},
        {kOvershoot, {}, 1.0, 1.0},
        {kLinear, {}, 0.3, 0.3},
        {kCCEaseIn, {}, 1.0, 1.0},
        {kAccelerateDecelerate, {}, 0.5, 0.5},
        {kBrezier, {0, 0, 1, 1}, 0.5, 0.5},
    };
    for (const Sample& sample : samples) {
        const auto curve = Transmission::create(sample.kind, sample.arguments);
        ASSERT_TRUE(curve) << sample.kind;
        EXPECT_NEAR(curve->getInterpolation(sample.t), sample.value, 1e-4) << sample.kind << " at " << sample.t;
    }
    // The ease-out's end is exactly 1, not 1 - 2^-10, and from 1.661 on it saturates.
    EXPECT_EQ(Transmission::create(kEaseOut)->getInterpolation(1.0), 1.0);
    EXPECT_EQ(Transmission::create(kEaseOut)->getInterpolation(1.7), 1.0);
    EXPECT_LT(Transmission::create(kEaseOut)->getInterpolation(1.025), 1.0);
}

TEST(Interpolators, AreNotMadeForAnUnknownKindOrABezierWithoutItsControls) {
    EXPECT_FALSE(Transmission::create(0));
    EXPECT_FALSE(Transmission::create(15));
    EXPECT_FALSE(Transmission::create(kBrezier, {0.2, 0.3}));
}

class Motion : public SceneTest {};

TEST_F(Motion, CountsTicksAfterItsDelayAndStopsWhenDeletedInItsOwnTick) {
    // A tick of 5 ms in a length of 200 ms moves t by 0.025, so the first tick gives 0.1591, the
    // fourth (t = 0.1) 0.5, the fortieth 1, and the forty-first lies just past the end.
    auto& motion = create<EaseMotion>(root(), kEaseOut, 5ms, 200ms, 100ms);
    std::vector<double> seen;
    advance(20ms);
    EXPECT_FALSE(motion.m_process) << "no handler yet: the clock stays";
    motion.setEvent([&] {
        seen.push_back(*motion.m_process);
        if (seen.size() == 41) motion.destroy();
    });
    // The 20 ms before the handler was set count towards the delay: 20 + 80 = 100 ms, and the
    // first tick comes 5 ms later.
    advance(80ms);
    EXPECT_TRUE(seen.empty()) << "the delay holds the first tick";
    advance(5ms);
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_NEAR(seen[0], 0.1591, 1e-4);
    // Time enough for 80 more ticks, but the handler destroyed the motion in the forty-first.
    advance(400ms);
    ASSERT_EQ(seen.size(), 41U);
    EXPECT_NEAR(seen[3], 0.5, 1e-9);
    EXPECT_EQ(seen[39], 1.0);
    EXPECT_LT(seen[40], 1.0);
}

} // namespace
} // namespace mj
