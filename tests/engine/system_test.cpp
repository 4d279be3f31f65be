/*
 * Checks screen metrics and the frame and timer counters on a screen wider than the usual layout.
 */
#include "engine/system.h"

#include "engine/screen_metrics.h"
#include "support/scene_test.h"

namespace mj {
namespace {

class WideScreen : public SceneTest {
protected:
    // 1560 by 720 units at 1.5 pixels each make 2340 by 1080.
    WideScreen() : SceneTest({1560, 720}, 1.5) {}
};

TEST_F(WideScreen, MetricsAreInLayoutUnitsAndTheResolutionInPixels) {
    EXPECT_EQ(display::cx(), 780);
    EXPECT_EQ(display::y_scale(), 1);
    EXPECT_EQ(display::resolution(), "2340x1080");
}

TEST_F(WideScreen, CountersFollowTheFramesAndTheTimers) {
    runAfter(scope, 500ms, [] {});
    runEvery(scope, 500ms, [] {});
    EXPECT_EQ(System::getAnimNum(), 2);
    // Sixty frames of 25ms last 1.5s, so the single timer has fired and gone.
    for (int frame = 0; frame < 60; ++frame) runFrame(25ms);
    EXPECT_EQ(System::getFrameRate(), 40);
    EXPECT_EQ(System::getAnimNum(), 1);
}

} // namespace
} // namespace mj
