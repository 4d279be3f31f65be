/*
 * Puts a finger on a button and checks its look, clicks and sounds. The fixture counts clicks
 * through the button's callback and sounds through the ButtonClickSound event. Bare `finger` calls
 * take no time, so animations move on just where a test lets time pass.
 */
#include "ui/widgets/button.h"

#include "engine/sound.h"
#include "ui/ui_test.h"

namespace mj {
namespace {

class ButtonTest : public UiTest {
protected:
    static constexpr Vec2 kOn{95, 75};
    static constexpr Vec2 kOff{500, 500};

    ButtonTest() {
        button.setOnClick([this] { ++clicks; });
        listen<ButtonClickSound>(scope, [this] { ++sounds; });
    }

    float scale() const { return button.surfaceMatrix().a; }

    Button& button = root().add<Button>("jade.png");
    int clicks = 0;
    int sounds = 0;
};

TEST_F(ButtonTest, DarkensAndSwellsUntilItIsReleased) {
    finger(kFingerDown, kOn);
    advance(300ms);
    EXPECT_EQ(button.getColor(), (Color{220, 220, 220}));
    EXPECT_FLOAT_EQ(scale(), 1.05F);

    finger(kFingerUp, kOn);
    advance(250ms);
    EXPECT_EQ(button.getColor(), kWhite);
    EXPECT_FALSE(button.hasProp(Button::kPressSlot) || button.hasProp(Button::kReleaseSlot));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
}

TEST_F(ButtonTest, TheResponseTypeSaysWhichReleasesClick) {
    for (const auto& [response, inside, outside] :
         {std::tuple{kButtonUpInside, 1, 0}, {kButtonUpOutside, 0, 1}, {kButtonUpAnywhere, 1, 1}}) {
        // Passes the callback already set back in, so that the response type alone changes.
        button.setOnClick(button.getEventCallback(), response);
        for (const auto& [release, expected] : {std::pair{kOn, inside}, {kOff, outside}}) {
            clicks = sounds = 0;
            finger(kFingerDown, kOn);
            // The finger strays off the button in both cases, so a release at `kOn` also shows
            // that coming back counts as inside.
            finger(kFingerMove, kOff);
            finger(kFingerUp, release);
            EXPECT_EQ(clicks, expected);
            EXPECT_EQ(sounds, expected);
        }
    }
}

TEST_F(ButtonTest, AButtonThatHasScrolledAwaySoundsButDoesNotClick) {
    // The button moves under a resting finger and returns before the release. Both rounds sound
    // but one clicks, so the limit lies between 49 and 50 units, and having passed it once is
    // enough.
    for (const float distance : {49.0F, 50.0F}) {
        button.setY(0);
        finger(kFingerDown, kOn);
        button.setY(distance);
        finger(kFingerMove, kOn);
        button.setY(0);
        finger(kFingerUp, kOn);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 2);
}

TEST_F(ButtonTest, TheSecondPictureShowsWhilePressedOrDisabled) {
    // Added later, the cover lies over the fixture's button at the same spot. As both count into
    // `clicks`, the zero at the end also shows that a disabled cover lets no tap through.
    auto& cover = root().add<Button>("jade.png", "paper.png");
    cover.setOnClick([this] { ++clicks; });
    finger(kFingerDown, kOn);
    EXPECT_EQ(cover.getImageIndex(), 1);
    finger(kFingerCancel, kOn);
    EXPECT_EQ(cover.getImageIndex(), 0);

    cover.setEnable(false);
    tapAt(kOn);
    EXPECT_EQ(cover.getImageIndex(), 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, DisablingItUnderTheFingerLeavesItAtItsSize) {
    finger(kFingerDown, kOn);
    advance(300ms);
    button.setEnable(false);
    finger(kFingerUp, kOn);
    // No time has passed since the release, so the size is back without an animation.
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(ButtonTest, AClickMayDestroyItsButton) {
    const Handle<Button> handle = button;
    button.setOnClick([handle] { handle.destroy(); });
    tapAt(kOn);
    // Lets time run on after the button was destroyed within its own callback.
    advance(300ms);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace mj
