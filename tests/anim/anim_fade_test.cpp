/*
 * Plays two fades on a stepped clock and watches their handles: one around a node of the test, one
 * from the sample the manager holds. The clock stops just before and just after the expected end,
 * so each length is bracketed.
 */
#include "anim/anim_fade.h"

#include "anim/anim_manager.h"
#include "base/files.h"
#include "engine/pictures.h"
#include "support/scene_test.h"
#include "ui/ui_services.h"
#include "ui/widgets/image.h"

namespace mj {
namespace {

class Fade : public SceneTest {
protected:
    Fade() {
        globals.create<Pictures>(assetDirectory());
        createUiServices(globals);
        createAnimServices(globals);
    }
    static AnimManager& anims() { return AnimManager::getInstance(); }

    int ends = 0;
};

TEST_F(Fade, AFadeEndsWithItsGrowthOrAfterItsHold) {
    auto& mark = root().add<Image>("animation/roomAnim/ting.png");
    mark.setPos(100, 100);
    const Handle<AnimationBase> quick =
        anims().play<AnimFade>(FadeParams{.node = mark, .onComplete = [this] { ++ends; }});
    ASSERT_TRUE(quick);
    // The fade centres itself on the node: its position plus half its size.
    EXPECT_EQ(quick->getPos(), (Vec2{100 + mark.getSize().width / 2, 100 + mark.getSize().height / 2}));
    advance(240ms);
    EXPECT_TRUE(quick);
    advance(20ms);
    EXPECT_FALSE(quick);
    EXPECT_EQ(ends, 1);

    ASSERT_NE(anims().sample<AnimFade>(), nullptr);
    // A copy, so that setting the callback leaves the manager's own sample as it was.
    FadeParams opening = *anims().sample<AnimFade>();
    opening.onComplete = [this] { ++ends; };
    const Handle<AnimationBase> banner = anims().play<AnimFade>(opening);
    advance(790ms);
    EXPECT_TRUE(banner);
    advance(20ms);
    EXPECT_FALSE(banner);
    EXPECT_EQ(ends, 2);
}

} // namespace
} // namespace mj
