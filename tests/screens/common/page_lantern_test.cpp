/*
 * Samples the lantern's transform over two seconds of swinging and checks that its hook stays put,
 * that it reaches ten degrees on both sides, and that it is drawn at a lower level than its
 * neighbour.
 */
#include "screens/common/page_lantern.h"

#include "support/scene_test.h"
#include "ui/widgets/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mj {
namespace {

class PageLantern : public SceneTest {};

TEST_F(PageLantern, SwingsTenDegreesEachWayAboutItsHookBeneathItsNeighbour) {
    auto& page = root().add<Node>();
    auto& lantern = page.add<Node>();
    lantern.setName("img_decorate_r2");
    lantern.setSize(48, 120);
    auto& neighbour = page.add<Node>();
    neighbour.setName("img_decorate_r");

    swingPageLantern(page);
    EXPECT_LT(lantern.getLevel(), neighbour.getLevel());

    const Vec2 hook{24, 3};
    const Vec2 hookAtRest = lantern.look().transform.apply(hook);
    float lowest = 0;
    float highest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        advance(20ms);
        const auto& turn = lantern.look().transform;
        const Vec2 at = turn.apply(hook);
        EXPECT_NEAR(at.x, hookAtRest.x, 0.01F);
        EXPECT_NEAR(at.y, hookAtRest.y, 0.01F);
        const Vec2 foot = turn.apply({24, 103});
        // The foot lies 100 units straight below the hook in the lantern's own space, so hanging
        // straight gives 0. A foot 17.4 left of the hook and 98.5 below it gives about 10.
        const float degrees = std::atan2(at.x - foot.x, foot.y - at.y) * 180 / std::numbers::pi_v<float>;
        lowest = std::min(lowest, degrees);
        highest = std::max(highest, degrees);
    }
    // Two seconds hold more than one full swing, so both ends are reached and never passed.
    EXPECT_NEAR(lowest, -10, 0.5F);
    EXPECT_NEAR(highest, 10, 0.5F);
}

} // namespace
} // namespace mj
