/*
 * Checks keyframe animations from the sampling of eases and paths up to whole tables played by the
 * manager. A table is written as JSON into the test's data folder and played by name; the clock is
 * then stepped and the drawing's visibility, look and position are read. A node starts about 200
 * ms after it is played and each entry adds its own delay, so the checks stand just before and
 * just after those sums. Tests that read the drawing after the end keep the node with autoRelease
 * off.
 */
#include "anim/keyframe/atom_anim_loader.h"
#include "anim/keyframe/atom_anim_manager.h"
#include "anim/keyframe/atom_anim_utils.h"
#include "anim/keyframe/eased_samples.h"
#include "base/files.h"
#include "engine/pictures.h"
#include "platform/bitmap.h"
#include "support/scene_test.h"
#include "ui/ui_services.h"
#include "ui/widgets/images.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mj {
namespace {

TEST(EasedSamples, CountsAndEnds) {
    // The eased counts fit one sample for each 16 ms begun, and one for the start: 1000 / 16 =
    // 62.5, so 63 + 1 = 64. The path counts fit 60 a second and at least one: 2400 ms gives 144,
    // and 0 ms still gives 1.
    const struct {
        Millis duration;
        std::size_t eased;
        std::size_t path;
    } cases[] = {{1000ms, 64, 60}, {2400ms, 151, 144}, {100ms, 8, 6}, {16ms, 2, 1}, {10ms, 2, 1}, {0ms, 1, 1}};
    for (const auto& each : cases) {
        const auto eased = easedSamples(Ease::SinIn, each.duration, 0, 100);
        EXPECT_EQ(eased.size(), each.eased) << each.duration;
        // The last sample is exactly the end value whatever the rounding, and with a duration of 0
        // it is the only one.
        EXPECT_EQ(eased.back(), 100) << each.duration;
        // The curve ends on its second argument and the third only bends it, so the last sample is
        // 50 and not 100.
        const auto path = pathSamples(bezierCurve(0, 50, 100), each.duration);
        EXPECT_EQ(path.size(), each.path) << each.duration;
        EXPECT_DOUBLE_EQ(path.back(), 50) << each.duration;
    }
    EXPECT_EQ(easedSamples(Ease::SinIn, 1000ms, 0, 100).front(), 0);
    // With equal ends there is no distance to ease over, so even a bounce stays on the value.
    EXPECT_THAT(easedSamples(Ease::BounceOut, 500ms, 7, 7), testing::Each(7));
}

TEST(EasedSamples, OnlyTheTablesThirtyNamesEase) {
    EXPECT_EQ(easeTypeByName("SinIn"), Ease::SinIn);
    EXPECT_EQ(easeTypeByName("QuintInOut"), Ease::QuintInOut);
    // A name outside the table gives nullopt and no default ease, and case matters.
    for (const char* none : {"Nil", "Linear", "linear", "Curve", "easeInSine", ""})
        EXPECT_EQ(easeTypeByName(none), std::nullopt) << none;
}

TEST(AtomAnimUtils, PathsAndSplitting) {
    EXPECT_THROW(checkPath(""), std::logic_error);
    EXPECT_NO_THROW(checkPath("keyframes/lose"));
    // The class name is what follows the last slash, or the whole path if it has none.
    EXPECT_EQ(getClassName("keyframes/coinflash3"), "coinflash3");
    EXPECT_EQ(getClassName("lose"), "lose");
    // Empty parts are dropped, so the double slash gives three parts and not four.
    EXPECT_THAT(mysplit("a//b/c", "/"), testing::ElementsAre("a", "b", "c"));
    EXPECT_THAT(mysplit("a.b.c", "."), testing::ElementsAre("a", "b", "c"));
    EXPECT_THAT(mysplit("", "."), testing::IsEmpty());
}

/// Tables from text, played through the manager from a folder of their own.
class Keyframes : public SceneTest {
protected:
    explicit Keyframes(Size screen = kScreenSize) : SceneTest(screen) {
        globals.create<Pictures>(assetDirectory());
        createUiServices(globals);
        // Made over the test's data folder, so that playAnim finds the tables written by play.
        globals.create<AtomAnimManager>(machine.dataDirectory);
        // The size matters to the expected results: an 8 by 8 drawing turns about (4, 4).
        for (int i = 1; i <= 6; ++i)
            Pictures::getInstance().add(fmt::format("t/p{}.png", i), Bitmap::filled({8, 8}, kWhite));
    }

    // Wraps the entries in a table, writes it to a file and plays it through the manager. The
    // completion callback in params is replaced by the one that counts, so a caller cannot pass
    // its own.
    Handle<AtomAnimNode> play(const std::string& children, AtomAnimParams params = {}) {
        // A fresh name for each call, so that no table is mistaken for one played earlier in the
        // test.
        const std::string name = fmt::format("t{}", ++m_tables);
        EXPECT_TRUE(writeFile(fmt::format("{}/{}.json", machine.dataDirectory, name),
                              R"({"name": "Aircraft", "children": [)" + children + "]}"));
        params.onComplete = [this](AtomAnimNode&) { ++completions; };
        return AtomAnimManager::getInstance().playAnim(name, params);
    }

    int completions = 0;

private:
    int m_tables = 0;
};

// Entries reach this drawing through their id "1", which matches its resourceId, while tests find
// it by its name.
constexpr const char* kImage =
    R"({"typeName": "Image", "name": "img", "resourceId": "1", "file": "t/p1.png", "origVisible": true})";

TEST_F(Keyframes, AnEntryWaitsItsDelayShowsItsDrawingAndReportsItsEnd) {
    const auto node = play(std::string(kImage) + R"(, {"type": "AtomAnimAlpha", "id": "1", "delay": 1400,
        "duration": 100, "startValue": 0, "endValue": 0.5})");
    ASSERT_TRUE(node);
    // This reference is good only while the node lives, so it is not read after the completion
    // below.
    auto& image = *node->findNodeByName("img");
    // 200 ms to the start and 1400 ms of delay make 1600: still hidden at 1590, shown at 1610. The
    // entry ends at 1700, before the last check at 1730.
    advance(1590ms);
    EXPECT_FALSE(image.getVisible());
    advance(20ms);
    EXPECT_TRUE(image.getVisible());
    EXPECT_EQ(completions, 0);
    advance(120ms);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(node); // released before the callback
}

TEST_F(Keyframes, AKeptRepeatingNodeReportsOnceAfterItsFirstPeriodAndGoesOn) {
    const auto node = play(std::string(kImage) + R"(, {"type": "AtomAnimRotate", "id": "1", "duration": 1000,
        "animType": 1, "startValue": 0, "endValue": 90, "centerType": 1})",
                           {.autoRelease = false});
    auto& image = *node->findNodeByName("img");
    // The first period ends at about 200 + 1000 = 1200 ms, so nothing may be reported yet.
    advance(1190ms);
    EXPECT_EQ(completions, 0);
    advance(70ms); // the start waits for the next frame, and so does the first period's end
    EXPECT_EQ(completions, 1);
    advance(3000ms);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(image.getVisible());
    // Slot 0 still carries the rotation's property, which shows that it goes on after the report.
    EXPECT_TRUE(image.hasProp(0));
    // Releasing by hand ends the node without a second report.
    node->release();
    EXPECT_FALSE(node);
    EXPECT_EQ(completions, 1);
}

TEST_F(Keyframes, ATableThatStartsNothingOrNamesNoDrawingStillEnds) {
    // In turn: a drawing with no entry, an entry that does not play by itself, and an entry whose
    // id matches no drawing. Each must still complete, or a caller waiting for the callback would
    // wait for good.
    for (const std::string& children :
         {std::string(kImage), std::string(kImage) + R"(, {"type": "AtomAnimAlpha", "id": "1", "autoPlay": false})",
          std::string(R"({"type": "AtomAnimTranslate", "id": "9", "duration": 300, "endValueX": 5})")}) {
        completions = 0;
        const auto node = play(children);
        advance(190ms);
        EXPECT_EQ(completions, 0) << children;
        // Now at 510 ms, past the 200 ms wait and the third table's duration of 300 ms.
        advance(320ms);
        EXPECT_EQ(completions, 1) << children;
        EXPECT_FALSE(node) << children;
    }
}

TEST_F(Keyframes, ANodeWhoseParentGoesBeforeItsStartNeverPlays) {
    auto& parent = root().add<Node>();
    const auto node =
        play(std::string(kImage) + R"(, {"type": "AtomAnimAlpha", "id": "1", "duration": 100})", {.parent = &parent});
    // Still within the wait before the start, so the parent takes the node with it before anything
    // has played.
    advance(100ms);
    parent.destroy();
    advance(1000ms);
    EXPECT_FALSE(node);
    EXPECT_EQ(completions, 0);
}

TEST_F(Keyframes, OnlyDrawingsThatMayShowAreShownAndEmptiedOnesHideAgain) {
    // Neither outer nor b has origVisible, so they stay hidden even where a child shows or an
    // entry runs. Only a may show, and only while it has a running animation.
    const auto node = play(R"({"name": "outer", "resourceId": "1", "children": [
            {"typeName": "Image", "name": "a", "resourceId": "2", "file": "t/p1.png", "origVisible": true},
            {"typeName": "Image", "name": "b", "resourceId": "3", "file": "t/p2.png"}]},
        {"type": "AtomAnimAlpha", "id": "2", "duration": 500},
        {"type": "AtomAnimAlpha", "id": "3", "duration": 1000})",
                           {.autoRelease = false});
    advance(300ms);
    EXPECT_TRUE(node->findNodeByName("outer.a")->getVisible());
    EXPECT_FALSE(node->findNodeByName("outer")->getVisible()); // not allowed to show
    EXPECT_FALSE(node->findNodeByName("outer.b")->getVisible());
    // At 800 ms the entry of a, which ended at about 700, has left it, so it hides again; the
    // entry of b would run until about 1200.
    advance(500ms);
    EXPECT_FALSE(node->findNodeByName("outer.a")->getVisible());
    // A nested drawing is found by its dotted path from the top, so neither an empty name nor a
    // bare "a" finds one.
    EXPECT_EQ(node->findNodeByName(""), nullptr);
    EXPECT_EQ(node->findNodeByName("a"), nullptr);
}

TEST_F(Keyframes, SlotsFollowTableOrderOverTheEntriesThatTakeOne) {
    // Loaded directly from JSON, without the manager, because only the built structure is examined
    // and nothing is played.
    AtomAnimNode* node = atom_anim_loader::load(Json::decode(std::string(R"({"children": [)") + kImage + R"(,
        {"type": "AtomAnimTranslate", "id": "1"}, {"type": "AtomAnimAlphaSolid", "id": "1"},
        {"type": "AtomAnimRotate", "id": "1"}, {"type": "AtomAnimTranslateSolid", "id": "1"}]})"));
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->getAnimNum(), 4);
    EXPECT_EQ(dynamic_cast<AtomAnimBase&>(*node->getAnim(0)).slot(), 0);
    // The alpha solid between the two takes no slot, so the entry at index 2 gets slot 1. A slot
    // is therefore not the same as an index.
    EXPECT_EQ(dynamic_cast<AtomAnimBase&>(*node->getAnim(2)).slot(), 1);
    EXPECT_EQ(node->getAnimByName("1").size(), 4);
    // An unknown type stops the load with an exception and is not skipped.
    EXPECT_THROW(atom_anim_loader::load(Json::decode(R"({"children": [{"type": "AtomAnimWobble"}]})")),
                 std::logic_error);
}

TEST_F(Keyframes, EachKindEndsOnWhatItsFieldsSay) {
    // The scale case doubles heights about y = 10, which takes the origin to 10 + (0 - 10) * 2 =
    // -10. Half a turn about the centre (4, 4) takes it to (8, 8). The ellipse gives the point
    // itself, (100 * cos 90, 50 * sin 90) = (0, 50), not the distance from its start. The bezier
    // and the jump end on their end value, whatever happens on the way.
    const struct {
        const char* entry;
        // Table colours run from 0 to 255 and a tint from 0 to 1, so 51 becomes 0.2.
        Tint tint;
        Vec2 offset;
        /// Where the drawing's origin ends up, which shows scales and turns.
        Vec2 origin;
    } cases[] = {
        {R"("type": "AtomAnimRed", "startValue": 255, "endValue": 0)", {0, 1, 1, 1}, {}, {}},
        {R"("type": "AtomAnimColor", "endValueRed": 0, "endValueGreen": 51)", {0, 0.2F, 1, 1}, {}, {}},
        {R"("type": "AtomAnimAlpha", "startValue": 1, "endValue": 0.25, "easeType": "SinOut")",
         {1, 1, 1, 0.25F},
         {},
         {}},
        {R"("type": "AtomAnimTranslate", "endValueX": 100, "endValueY": 50, "easeType": "BackOut")", {}, {100, 50}, {}},
        {R"("type": "AtomAnimTranslateY", "startValue": 0, "endValue": 30)", {}, {0, 30}, {}},
        {R"("type": "AtomAnimBezier", "endValueX": 100, "controlValueX": 300, "controlValueY": -80)", {}, {100, 0}, {}},
        {R"("type": "AtomAnimEllipse", "axisX": 100, "axisY": 50, "startAngle": 0, "endAngle": 90)", {}, {0, 50}, {}},
        {R"("type": "AtomAnimJump", "endValueX": 100, "timesY": 2, "jumpY": -50)", {}, {100, 0}, {}},
        {R"("type": "AtomAnimScaleY", "startValue": 1, "endValue": 2, "centerType": 2, "centerX": 7, "centerY": 10)",
         {},
         {},
         {0, -10}},
        {R"("type": "AtomAnimRotate", "startValue": 0, "endValue": 180, "centerType": 1)", {}, {}, {8, 8}},
    };
    for (const auto& each : cases) {
        completions = 0;
        const auto node = play(std::string(kImage) + R"(, {"id": "1", "duration": 300, )" + each.entry + "}",
                               {.x = 0, .y = 0, .autoRelease = false});
        auto& image = *node->findNodeByName("img");
        // Past the 200 ms wait and the 300 ms duration, so the values read are the final ones.
        advance(600ms);
        EXPECT_EQ(completions, 1) << each.entry;
        const Look look = image.look();
        EXPECT_NEAR(look.tint.r, each.tint.r, 0.01) << each.entry;
        EXPECT_NEAR(look.tint.g, each.tint.g, 0.01) << each.entry;
        EXPECT_NEAR(look.tint.a, each.tint.a, 0.01) << each.entry;
        EXPECT_NEAR(look.offset.x, each.offset.x, 0.01) << each.entry;
        EXPECT_NEAR(look.offset.y, each.offset.y, 0.01) << each.entry;
        // Moves are kept in the offset and stay out of the transform, so a pure translation leaves
        // the origin at (0, 0).
        const Vec2 origin = look.transform.apply({0, 0});
        EXPECT_NEAR(origin.x, each.origin.x, 0.01) << each.entry;
        EXPECT_NEAR(origin.y, each.origin.y, 0.01) << each.entry;
        node->release();
    }
}

class WideKeyframes : public Keyframes {
protected:
    WideKeyframes() : Keyframes({1560, 720}) {}
};

TEST_F(WideKeyframes, AnOffsetOfTheDesignWidthSpansTheWholeScreen) {
    const auto node = play(std::string(kImage) + R"(, {"type": "AtomAnimTranslate", "id": "1", "duration": 100,
        "endValueX": 1280, "endValueY": 720})",
                           {.autoRelease = false});
    advance(400ms);
    // Offsets are stretched by the screen over the design size: 1280 * 1560 / 1280 = 1560 across,
    // while the height of 720 stays as it is.
    EXPECT_EQ(node->findNodeByName("img")->look().offset, (Vec2{1560, 720}));
}

TEST_F(Keyframes, AFrameRunOverFewerPicturesHoldsTheLast) {
    const auto node = play(R"({"typeName": "AnimFrame", "name": "f", "resourceId": "1", "origVisible": true,
            "file": ["t/p1.png", "t/p2.png", "t/p3.png", "t/p4.png", "t/p5.png", "t/p6.png"]},
        {"type": "AtomAnimFrame", "id": "1", "duration": 700, "num": 7},
        {"type": "AtomAnimFrameSolid", "id": "1", "delay": 900, "iterator": 12})",
                           {.autoRelease = false});
    auto& frames = dynamic_cast<Images&>(*node->findNodeByName("f"));
    const auto shown = [&] { return dynamic_cast<ResImage&>(*frames.shownRes()).getFile(); };
    advance(310ms);
    EXPECT_EQ(shown(), "t/p1.png");
    // At 910 ms the run of seven steps is over. There is no seventh picture, so the sixth stays.
    advance(600ms);
    EXPECT_EQ(shown(), "t/p6.png");
    // The solid acts at about 200 + 900 = 1100 ms. Its 12 is beyond the six pictures and is held
    // to the last index, 5.
    advance(300ms);
    EXPECT_EQ(frames.getImageIndex(), 5);
}

TEST_F(Keyframes, SolidsSetTheirValueOnceAndIncrementsLeaveWithTheirAnimation) {
    const auto node = play(std::string(kImage) + R"(,
        {"type": "AtomAnimTranslateSolid", "id": "1", "delay": 500, "tranX": 10},
        {"type": "AtomAnimPosSolid", "id": "1", "delay": 500, "posX": 100, "posY": 50},
        {"type": "AtomAnimColorSolid", "id": "1", "delay": 500, "colorR": 0},
        {"type": "AtomAnimScaleSolid", "id": "1", "delay": 500, "valueX": 2, "valueY": 2})",
                           {.autoRelease = false});
    auto& image = *node->findNodeByName("img");
    advance(690ms);
    // The solids act at 200 + 500 = 700 ms, so at 690 nothing has moved.
    EXPECT_EQ(image.getPos(), (Vec2{0, 0}));
    advance(20ms);
    EXPECT_EQ(image.getPos(), (Vec2{100, 50}));
    // A translate solid goes into the offset and a position solid into the position, so neither
    // overwrites the other.
    EXPECT_EQ(image.look().offset, (Vec2{10, 0}));
    EXPECT_EQ(image.getColor(), (Color{0, 255, 255}));
    EXPECT_FALSE(image.getVisible()); // solids never show
    node->play();
    advance(600ms);
    // Still 10 after a second play and not 20: the solid sets its value and does not add to it.
    EXPECT_EQ(image.look().offset, (Vec2{10, 0}));
    // The entry at index 3 is the scale, which holds slot 1. Destroying it takes its property away
    // and leaves the translation in slot 0.
    node->getAnim(3)->destroy();
    EXPECT_FALSE(image.hasProp(1));
    EXPECT_TRUE(image.hasProp(0));
}

TEST_F(Keyframes, APauseHoldsTheDelayAndTheMotion) {
    const auto node = play(std::string(kImage) + R"(, {"type": "AtomAnimTranslate", "id": "1", "delay": 300,
        "duration": 400, "endValueX": 100, "easeType": "SinOut"})",
                           {.autoRelease = false});
    // At 300 ms the start is past and 200 ms of the delay are left. If the pause did not hold the
    // delay, the drawing would show during the next second.
    advance(300ms);
    node->pause();
    advance(1000ms);
    EXPECT_FALSE(node->findNodeByName("img")->getVisible());
    node->resume();
    // 200 ms finish the delay and 300 ms go into the motion, so the 400 ms that follow carry it
    // past its end.
    advance(500ms);
    EXPECT_TRUE(node->findNodeByName("img")->getVisible());
    advance(400ms);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(node->findNodeByName("img")->look().offset.x, 100);
}

} // namespace
} // namespace mj
