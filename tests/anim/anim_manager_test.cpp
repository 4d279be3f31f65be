/*
 * Checks what the manager plays for a tag, how many animations of a tag may run at once, which
 * calls release them, and how root animations hold back the Back key. The fixture puts a marker
 * that does not end by itself under five tags, so their counts change only when a test asks for
 * it. Static assertions settle at compile time which kinds take which parameters, and the tests
 * cover what can only be known at run time.
 */
#include "anim/anim_manager.h"

#include "anim/anim_fade.h"
#include "engine/pictures.h"
#include "support/scene_test.h"
#include "ui/layers/base_state.h"
#include "ui/ui_services.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

/// Runs until it is released or destroyed, and says so.
class Marker : public Animation<NoParams> {
public:
    // Counts calls, so that a test can tell a second play on the same object from the making of a
    // new one.
    void play(const NoParams& params) override {
        Animation::play(params);
        ++plays;
    }
    int plays = 0;
};

/// Whether the manager plays `D` with a `P`.
template <class D, class P>
concept Plays = requires(AnimManager& anims, const P& params) {
    // A call that would not compile makes the concept false, so refused pairs can be asserted
    // without breaking the build.
    anims.play<D>(params);
};

// A kind is played with its own parameters only, and a door's parameters are those it declares.
static_assert(Plays<AnimFade, FadeParams>);
static_assert(!Plays<AnimFade, NoParams>);
static_assert(!Plays<AnimTemplate, FadeParams>);
static_assert(Plays<AnimDoor<AnimationTag::Operate, FadeParams>, FadeParams>);
static_assert(!Plays<AnimDoor<AnimationTag::Operate>, FadeParams>);
// A kind that names no tag is no door: its owner plays it itself.
static_assert(!Plays<Marker, NoParams>);

class Screen : public BaseController {
public:
    Screen(BaseState& state, int& backs) : BaseController("startScreen", state), m_backs(backs) {}
    void onBack() override { ++m_backs; }

private:
    // A reference to the test's own counter, which must therefore outlive the screen.
    int& m_backs;
};

class ScreenState : public BaseState {
public:
    explicit ScreenState(int& backs) { createController<Screen>(backs); }
};

class Anims : public SceneTest {
protected:
    Anims() {
        globals.create<Pictures>(assetDirectory());
        globals.create<TextDefaults>();
        createAnimServices(globals);
        createUiServices(globals);
        // Under AnimFade the marker stands where a fade is expected, which the test of mismatched
        // parameters relies on.
        for (const AnimationTag tag : {AnimationTag::ShaiZi, AnimationTag::Operate, AnimationTag::AnimFade,
                                       AnimationTag::AnimShake, AnimationTag::AnimSCCha})
            anims().registerAnim<Marker>(tag, {.level = 2});
    }

    static AnimManager& anims() { return AnimManager::getInstance(); }
    static std::size_t running(AnimationTag tag) { return anims().animsOf(tag).size(); }
};

TEST_F(Anims, ATagWithoutARowPlaysNothing) {
    EXPECT_EQ(anims().playSample(AnimationTag::BoxAwardAnim), nullptr);
    EXPECT_EQ(anims().play<AnimDoor<AnimationTag::BoxAwardAnim>>(), nullptr);
    EXPECT_EQ(anims().sample<AnimDoor<AnimationTag::BoxAwardAnim>>(), nullptr);
    EXPECT_THAT(anims().getChildren(), testing::IsEmpty());
}

TEST_F(Anims, ADoorWhoseParametersTheRowsKindDoesNotTakePlaysNothingAndSaysSo) {
    // The expected message is announced before the call that causes it. The pair compiles, because
    // the door declares FadeParams, but the row under its tag makes a marker, which takes none, so
    // the mismatch shows only at run time.
    expectError("animation 4 is played with parameters that its kind does not take");
    EXPECT_EQ(anims().play<AnimFade>(FadeParams{.file = "ui/image.png"}), nullptr) << "the row plays a marker";
    EXPECT_EQ(anims().sample<AnimFade>(), nullptr);
    EXPECT_THAT(anims().getChildren(), testing::IsEmpty());
}

TEST_F(Anims, TheTemplateShowsItsPictureForASecondAndGoes) {
    const Handle<AnimationBase> shown = anims().play<AnimTemplate>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getLevel(), 1);
    EXPECT_EQ(shown->getName(), "22");
    EXPECT_TRUE(isShown("animManager/22"));
    // 990 ms falls short of the second and 1020 ms is past it, so the end is pinned down without
    // depending on the exact frame.
    advance(990ms);
    EXPECT_TRUE(shown);
    advance(30ms);
    EXPECT_FALSE(shown);
}

TEST_F(Anims, EveryTagMakesANewAnimationUnlessItIsSingle) {
    auto* first = anims().playSample(AnimationTag::Operate);
    EXPECT_NE(anims().playSample(AnimationTag::Operate), first);
    EXPECT_EQ(running(AnimationTag::Operate), 2);

    // Registering the tag again changes how later plays behave. The two markers already running
    // are removed next, so the single one starts from an empty tag.
    anims().registerAnim<Marker>(AnimationTag::Operate, {.level = 2, .isSingle = true});
    anims().removeAnimByTag(AnimationTag::Operate);
    auto& single = dynamic_cast<Marker&>(*anims().playSample(AnimationTag::Operate));
    EXPECT_EQ(anims().playSample(AnimationTag::Operate), nullptr);
    // The second request returns null but still reaches the running marker, whose count goes from
    // 1 to 2.
    EXPECT_EQ(single.plays, 2);
    EXPECT_EQ(running(AnimationTag::Operate), 1);
}

TEST_F(Anims, TheRoomsRangeIsReleasedWholeAndTheRestStays) {
    // Operate is listed twice, so the release has to take all animations of a tag and not just
    // one.
    for (const AnimationTag tag : {AnimationTag::ShaiZi, AnimationTag::Operate, AnimationTag::Operate,
                                   AnimationTag::AnimFade, AnimationTag::AnimShake, AnimationTag::AnimSCCha})
        anims().playSample(tag);
    anims().releaseAnimByTag(AnimationTag::RoomStart, AnimationTag::RoomEnd);
    for (const AnimationTag tag : {AnimationTag::ShaiZi, AnimationTag::Operate, AnimationTag::AnimFade})
        EXPECT_EQ(running(tag), 0);
    EXPECT_EQ(running(AnimationTag::AnimShake), 1);
    EXPECT_EQ(running(AnimationTag::AnimSCCha), 1);

    anims().playSample(AnimationTag::AnimFade);
    anims().playSample(AnimationTag::AnimFade);
    // A list may name a tag with nothing running: ShaiZi was already released with the range
    // above.
    anims().removeAnimByTagTb({AnimationTag::AnimFade, AnimationTag::ShaiZi});
    EXPECT_EQ(running(AnimationTag::AnimFade), 0);
    anims().releaseAnimByTag(AnimationTag::AnimShake);
    EXPECT_EQ(running(AnimationTag::AnimShake), 0);
}

TEST_F(Anims, ARootAnimationHoldsTheBackKeyUntilTheLastOneGoes) {
    int backs = 0;
    auto& machine = globals.create<StateMachine>();
    machine.registerState(
        States::Lobby, [&backs](Owner& owner, const Bundle&) -> State& { return create<ScreenState>(owner, backs); });
    BaseState::changeState(States::Lobby);
    advance(100ms);
    // The box would close on a Back event, so whether it stays open shows whether the key got
    // through.
    WindowManager::getInstance().open<MessageBox>(MessageBoxData{.text = "退出？"});
    advance(300ms);

    auto& first = root().add<Marker>();
    auto& second = root().add<Marker>();
    anims().addRootAnim(first, AnimationTag::BoxAwardAnim);
    anims().addRootAnim(second, AnimationTag::BoxAwardAnim);
    // Without the second argument this only unregisters, and just one animation, the first. It
    // stays alive, while the second still holds the key.
    anims().removeRootAnimByTag(AnimationTag::BoxAwardAnim);
    EXPECT_TRUE(first.alive());
    EXPECT_TRUE(anims().hasRootAnim());
    dispatch(Event::Back{});
    advance(300ms);
    EXPECT_TRUE(WindowManager::getInstance().containsWindowByTag(WindowTag::MessageBox));
    EXPECT_EQ(backs, 0);

    second.destroy(); // gone without unregistering: it holds the key no longer
    EXPECT_FALSE(anims().hasRootAnim());
    dispatch(Event::Back{});
    advance(300ms);
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::MessageBox));
    // The box is gone and nothing holds the key, so this Back is the first to reach the screen.
    dispatch(Event::Back{});
    EXPECT_EQ(backs, 1);

    auto& third = root().add<Marker>();
    anims().addRootAnim(third, AnimationTag::ZhaNiaoAnim);
    // With true the animation is destroyed as well as unregistered.
    anims().removeRootAnimByTag(AnimationTag::ZhaNiaoAnim, true);
    EXPECT_FALSE(third.alive());
    // The factory and the screen refer to the local counter, so the machine is destroyed while
    // that still exists.
    StateMachine::getInstance().destroy();
}

} // namespace
} // namespace mj
