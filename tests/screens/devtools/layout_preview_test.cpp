/*
 * Drives the layout preview against a real file in the fake machine's data directory. The fixture
 * writes a board there, a test opens the preview on it, and later writes reach the preview through
 * poll or reload. Widgets are then looked up by the `time` number of their node, which is also how
 * positions are worked out and reported. A failed load changes the status but leaves the last good
 * widgets standing, so several tests hold handles to see exactly when a picture is replaced.
 */
#include "screens/devtools/layout_preview.h"

#include "base/files.h"
#include "engine/drawing/stage.h"
#include "platform/input.h"
#include "support/fake_machine.h"
#include "support/ui_scene_test.h"
#include "ui/layers/scene_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace mj {
namespace {

using ::testing::HasSubstr;

// Numbers 1, 7 and 9 get widgets, while 10 builds nothing and takes its child 11 with it. The node
// without a number is still built, so the board has three children: tile, box and plain.
constexpr const char* kBoard = R"({"name": "board", "time": 1, "width": 400, "height": 300, "children": [
    {"name": "tile", "time": 7, "typeName": "View", "width": 100, "height": 50, "nodeAlign": "right", "x": 20},
    {"name": "box", "time": 9, "typeName": "CustomControl", "customName": "Custom", "width": 40, "height": 40},
    {"name": "odd", "time": 10, "typeName": "CustomControl", "customName": "Other", "children": [{"time": 11}]},
    {"name": "plain"}
]})";

class Preview : public UiSceneTest {
protected:
    Preview() { write(kBoard); }

    // A fatal assertion returns from its function, which gtest allows only in void functions and
    // not in constructors; the fixture's constructor therefore writes through this helper.
    void write(std::string_view layout) { ASSERT_TRUE(writeFile(file, layout)); }
    LayoutPreview& open() { return root().add<LayoutPreview>(file); }

    FakeMachine machine;
    // Must stay below `machine`, since members are initialized in declaration order and the path
    // is taken from it. Both are ready when the constructor body writes the board.
    const std::string file = machine.dataDirectory + "/board.json";
};

TEST_F(Preview, KeepsItsWidgetsByTheEditorsNumbersWhichTheGameKeepsNowhere) {
    LayoutPreview& preview = open();
    ASSERT_TRUE(preview.shown()) << preview.status();
    EXPECT_EQ(preview.numberedCount(), 3U);
    EXPECT_EQ(preview.node(1)->getName(), "board");
    EXPECT_EQ(preview.node(7)->getName(), "tile");
    EXPECT_NE(dynamic_cast<Custom*>(preview.node(9)), nullptr);
    // A custom control of another name builds nothing, nor its children.
    EXPECT_EQ(preview.node(10), nullptr);
    EXPECT_EQ(preview.node(11), nullptr);
    EXPECT_EQ(preview.node(1)->getChildren().size(), 3U);
    EXPECT_THAT(preview.status(), HasSubstr("board.json: 3 numbered nodes"));

    // What the game builds with the same numbers is no business of the preview's.
    const DrawingBase* tile = preview.node(7);
    // Uses number 7 again and adds 12, so a registry shared with the game would show up in either
    // lookup below.
    ASSERT_NE(SceneLoader::load(Json::decode(R"({"name": "game", "time": 7, "children": [{"time": 12}]})")), nullptr);
    EXPECT_EQ(preview.node(7), tile);
    EXPECT_EQ(preview.node(12), nullptr);
}

TEST_F(Preview, AFileThatChangesIsBuiltAgain) {
    LayoutPreview& preview = open();
    const Handle<DrawingBase> first = preview.node(7);
    // The tests hand poll its time, so the watch interval passes without waiting.
    const auto later = FileWatch::Clock::now() + std::chrono::seconds(1);
    EXPECT_FALSE(preview.poll(later));

    write(R"({"name": "board", "children": [{"name": "stone", "time": 7}, {"name": "new", "time": 8}]})");
    // Not looked at again within the interval.
    EXPECT_FALSE(preview.poll(later + std::chrono::milliseconds(100)));
    EXPECT_TRUE(preview.poll(later + std::chrono::seconds(1)));
    EXPECT_FALSE(first);
    EXPECT_EQ(preview.node(7)->getName(), "stone");
    EXPECT_EQ(preview.node(8)->getName(), "new");
    EXPECT_EQ(preview.node(9), nullptr);
    // The canvas holds just the new board; the old tree was taken out, not covered.
    EXPECT_EQ(preview.find("canvas").getChildren().size(), 1U);
    EXPECT_FALSE(preview.poll(later + std::chrono::seconds(2)));
}

TEST_F(Preview, ABadFileIsToldAndTheLastGoodPictureStays) {
    LayoutPreview& preview = open();
    const Handle<DrawingBase> good = preview.node(1);
    // A failed build that left widgets on the root would raise this count.
    const std::size_t rootChildren = root().getChildren().size();
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "board", "children": [)", "board.json: "},
        {"[1, 2]", "holds no layout"},
        {R"({"typeName": "Imgae"})", "Imgae"},
        // A fault deep in the tree, after widgets were made for the nodes before it.
        {R"({"children": [{"name": "fine", "time": 3}, {"children": [{"nodeAlign": "middle"}]}]})", "middle"},
        {R"({"typeName": "CustomControl", "customName": "Other"})", "builds nothing"},
    };
    // The cases run on one preview without a good load between them, so each must leave the first
    // picture untouched. shown() tells whether the last load worked, not whether a picture stands.
    for (const auto& [layout, why] : cases) {
        write(layout);
        EXPECT_FALSE(preview.reload()) << layout;
        EXPECT_FALSE(preview.shown());
        EXPECT_THAT(preview.status(), HasSubstr(why)) << layout;
        EXPECT_EQ(preview.node(1), good.get()) << layout;
        EXPECT_EQ(preview.node(3), nullptr) << layout;
        EXPECT_EQ(root().getChildren().size(), rootChildren) << layout;
    }
    std::filesystem::remove(file);
    EXPECT_FALSE(preview.reload());
    EXPECT_THAT(preview.status(), HasSubstr("cannot be read"));
    EXPECT_EQ(preview.node(1), good.get());

    write(kBoard);
    EXPECT_TRUE(preview.reload());
    // The old tree goes only once a new one has been built from a good file.
    EXPECT_FALSE(good);
}

TEST_F(Preview, APictureIsANineGridOnlyWithAllFourBorders) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"grid": [4, 4, 4, 4]})", true},
        {R"({"gridLeft": 4, "gridRight": 4, "gridTop": 0, "gridBottom": 4})", true},
        {R"({"grid": [4, 4]})", false},
        {R"({"gridLeft": 4, "gridTop": 4})", false},
        {R"({"grid": [4, 4, "wide", 4]})", false},
    };
    // Both notations follow the same rule. A border of 0 still counts as given, whereas a missing
    // or non-numeric one drops the borders, and the node stays an Image.
    for (const auto& [borders, kept] : cases) {
        Json node = Json::decode(borders);
        node.set("typeName", "Image");
        const Json inTree = Json::object({{"children", Json::array({node})}});
        // The image sits one level down, so this also checks that the rule reaches children.
        const Json shown = previewNode(inTree)["children"][0];
        const bool hasBorders = shown.contains("grid") || shown.contains("gridLeft") || shown.contains("gridTop");
        EXPECT_EQ(hasBorders, kept) << borders;
        EXPECT_EQ(shown["typeName"].asString(), "Image");
    }
}

TEST_F(Preview, AMoveOnTheScreenBecomesThePositionOfTheNodesAlignment) {
    write(R"({"name": "board", "width": 400, "height": 300, "children": [
        {"name": "a0", "time": 20, "nodeAlign": 0, "width": 100, "height": 50},
        {"name": "a1", "time": 21, "nodeAlign": 1, "width": 100, "height": 50},
        {"name": "a2", "time": 22, "nodeAlign": 2, "width": 100, "height": 50},
        {"name": "a3", "time": 23, "nodeAlign": 3, "width": 100, "height": 50},
        {"name": "a4", "time": 24, "nodeAlign": 4, "width": 100, "height": 50},
        {"name": "a5", "time": 25, "nodeAlign": 5, "width": 100, "height": 50},
        {"name": "a6", "time": 26, "nodeAlign": 6, "width": 100, "height": 50},
        {"name": "a7", "time": 27, "nodeAlign": 7, "width": 100, "height": 50},
        {"name": "a8", "time": 28, "nodeAlign": 8, "width": 100, "height": 50},
        {"name": "region", "time": 30, "nodeAlign": "right",
         "fillTopLeftX": 5, "fillTopLeftY": 5, "fillBottomRightX": 5, "fillBottomRightY": 5},
        {"name": "screenWide", "time": 31, "nodeAlign": "bottomRight", "width": 80, "height": 20}
    ]})");
    LayoutPreview& preview = open();
    ASSERT_TRUE(preview.shown()) << preview.status();
    // Moved to the parent's right edge, a right-aligned node stands at 0; a centred node in the middle at (0, 0).
    EXPECT_EQ(preview.calcSetPos(23, {300, 125}), (Vec2{0, 0}));
    // Centred: (400 - 100) / 2 = 150 and (300 - 50) / 2 = 125, so that corner is the zero
    // position.
    EXPECT_EQ(preview.calcSetPos(20, {150, 125}), (Vec2{0, 0}));
    // Alignment 6 counts up from the bottom left: x stays 10 and y is 300 - 50 - 240 = 10.
    EXPECT_EQ(preview.calcSetPos(26, {10, 240}), (Vec2{10, 10}));
    // A node with fill distances gets the move back unchanged, although it is right-aligned.
    EXPECT_EQ(preview.calcSetPos(30, {17, 3}), (Vec2{17, 3}));
    // A number that no widget has gives no position, so callers must check before dereferencing.
    EXPECT_EQ(preview.calcSetPos(99, {17, 3}), std::nullopt);
    // Whatever the alignment, the position found puts the node where it was moved to.
    for (std::int64_t time = 20; time <= 28; ++time) {
        const Vec2 move{37, 61};
        DrawingBase& node = *preview.node(time);
        node.setPos(*preview.calcSetPos(time, move));
        // getUnalignPos gives the top-left corner within the parent whatever the alignment, which
        // makes it the inverse to test against.
        EXPECT_EQ(node.getUnalignPos(), move) << node.getName();
    }
}

TEST_F(Preview, TheFingerMovesANodeAndTellsItsNumberAndPosition) {
    LayoutPreview& preview = open();
    DrawingBase& tile = *preview.node(7);
    // The tile starts at 400 - 100 - 20 = 280 across and 125 down. Dragged by (-30, 15) it stands
    // at (250, 140), which its alignment stores as x 400 - 100 - 250 = 50 and y 15.
    const Vec2 corner = tile.getUnalignPos();
    // Ten units inside the corner. The corner must move by the finger's travel and not jump to the
    // finger.
    const Vec2 at = tile.getAbsolutePos() + Vec2{10, 10};
    EXPECT_EQ(preview.widgetAt(at), &tile);

    preview.touch({kFingerDown, at});
    EXPECT_THAT(preview.status(), HasSubstr("#7 tile (View)  x 20  y 0"));
    preview.touch({kFingerMove, at + Vec2{-30, 15}});
    // Lifting at the point of the last move must add no further travel.
    preview.touch({kFingerUp, at + Vec2{-30, 15}});
    EXPECT_EQ(tile.getUnalignPos(), (corner + Vec2{-30, 15}));
    // Right-aligned, it counts inwards from the right edge.
    EXPECT_EQ(tile.getPos(), (Vec2{50, 15}));
    EXPECT_THAT(preview.status(), HasSubstr("#7 tile (View)  x 50  y 15"));
    // Nothing of it is written back.
    EXPECT_EQ(readFile(file), kBoard);
}

} // namespace
} // namespace mj
