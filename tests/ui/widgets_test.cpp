/*
 * Lays widgets on the root and checks them by their measured sizes or by single pixels of a
 * screenshot. The pixel checks rest on the flat test pictures, paper at 50 by 40 and jade at 100
 * by 80, so one colour tells which picture covers a point. Tests of toasts and of the running
 * label step the clock with advance() and look at the state between the steps.
 */
#include "engine/drawing/drawing_pack_image.h"
#include "support/screenshot.h"
#include "ui/drawing_tools.h"
#include "ui/ui_config.h"
#include "ui/ui_factory.h"
#include "ui/ui_test.h"
#include "ui/widgets/angle_image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/text.h"

#include <gmock/gmock.h>
#include <map>

namespace mj {
namespace {

using Widgets = UiTest;
using testing::ElementsAre;

TEST_F(Widgets, AnImageKeepsItsSizeWithANewPictureAndIsUntouchableWhileGrey) {
    auto& image = root().add<Image>("jade.png");
    image.setFile("paper.png");
    // The point (95, 75) is inside the old 100 by 80 but outside the 50 by 40 of paper.png, so
    // paper there means that the new picture was stretched to the old size.
    EXPECT_EQ(screenshot().at(95, 75), kPaper);

    image.setIsGray(true);
    const Color grey = screenshot().at(95, 75);
    // Paper has 250 red and 220 blue; the two are equal only once the colour is taken out.
    EXPECT_EQ(grey.r, grey.b);
    EXPECT_FALSE(image.getPickable());
    // The second argument keeps a grey image touchable.
    image.setIsGray(true, true);
    EXPECT_TRUE(image.getPickable());
}

TEST_F(Widgets, ImagesRefuseAnIndexWithoutAPicture) {
    auto& images = root().add<Images>(FileList{"jade.png", "paper.png"});
    // Indexes count from 0, so 1 is the last valid one; 2 and -1 are ignored and leave it in
    // place.
    for (const int index : {1, 2, -1}) images.setImageIndex(index);
    EXPECT_EQ(images.getImageIndex(), 1);
    EXPECT_EQ(screenshot().at(10, 10), kPaper);
}

// The default size is 24, and a Chinese character is about as wide as it is high, so four of them
// take about 96. A shorter text keeps that box, and only an explicit width of 0 fits the box to
// the text again.
TEST_F(Widgets, ATextGrowsByItselfButShrinksOnlyOnRequest) {
    auto& text = root().add<Text>(TextParams{});
    EXPECT_EQ(text.getText(), " ");
    text.setText("东南西北");
    const Size full = text.getSize();
    EXPECT_NEAR(full.width, 4 * 24, 2);
    text.setText("东");
    EXPECT_EQ(text.getSize(), full);
    text.setText("东", 0);
    EXPECT_NEAR(text.getSize().width, 24, 2);

    // A width of 50 has room for two characters of 24, so the four break into at least two lines.
    const Size wrapped = root().add<Text>(TextParams{.text = "东南西北", .width = 50, .wrap = true}).getSize();
    EXPECT_EQ(wrapped.width, 50);
    EXPECT_GT(wrapped.height, full.height * 1.5F);
}

TEST_F(Widgets, ALineCutToFitIsWholeUpToItsBytesAndRoomAndCutOnlyPastThem) {
    auto& text = root().add<Text>(TextParams{});
    // Measures the room with the widget itself, which keeps the limit exact whatever font is in
    // use.
    text.setText("abcdefghijkl", 0);
    const float twelveLetters = text.getSize().width;
    struct Case {
        std::string line;
        std::size_t bytes;
        float room;
        std::string shown;
    };
    // A Chinese character has three bytes, so 18 bytes hold six. The room of 1000 is ample, which
    // leaves the byte limit alone to decide in those rows. The dots are added on top of the bytes
    // kept.
    for (const auto& [line, bytes, room, shown] : std::vector<Case>{
             {"abcdefghijkl", 12, twelveLetters, "abcdefghijkl"}, // exactly its bytes and exactly its room
             {"abcdefghijklm", 12, 1000, "abcdefghijkl..."},
             {"一二三四五六", 18, 1000, "一二三四五六"},
             {"一二三四五六七", 18, 1000, "一二三四五六..."},
         }) {
        SCOPED_TRACE(line);
        cutToFit(text, line, bytes, room);
        EXPECT_EQ(text.getText(), shown);
    }
    // Wider letters in as many bytes are cut shorter, to end within the room.
    cutToFit(text, "WWWWWWWWWWWW", 12, twelveLetters);
    EXPECT_TRUE(text.getText().ends_with("...")) << text.getText();
    EXPECT_LE(text.getSize().width, twelveLetters);
}

TEST_F(Widgets, ALineFittedSmallerKeepsTheMiddleOfItsLineAndTheEndItIsPlacedBy) {
    // The point of the line that must not move when it shrinks. The anchor decides it and not the
    // alignment of the text: anchored top left with text aligned bottom right, the left end still
    // stays.
    enum class Kept { kLeftEnd, kCentre, kRightEnd };
    using enum Kept;
    struct Case {
        Align anchor;
        Align textAlign;
        Kept kept;
    };
    auto& frame = root().add<Node>();
    frame.setSize(600, 200);
    constexpr float kRoom = 120;
    // Seven characters of about 24 make some 168, well over the room of 120, so the line has to
    // shrink.
    const std::string wide = "东南西北中发白";
    for (const auto& [anchor, textAlign, kept] : std::vector<Case>{
             {kAlignTopLeft, kAlignLeft, kLeftEnd},
             {kAlignLeft, kAlignLeft, kLeftEnd},
             {kAlignBottomLeft, kAlignLeft, kLeftEnd},
             {kAlignTopLeft, kAlignTopLeft, kLeftEnd}, // its line lies high in its box
             {kAlignTopLeft, kAlignBottomRight, kLeftEnd},
             {kAlignTop, kAlignCenter, kCentre},
             {kAlignCenter, kAlignCenter, kCentre},
             {kAlignBottom, kAlignCenter, kCentre},
             {kAlignTopRight, kAlignRight, kRightEnd},
             {kAlignRight, kAlignRight, kRightEnd},
             {kAlignBottomRight, kAlignLeft, kRightEnd},
         }) {
        SCOPED_TRACE(testing::Message() << "anchor " << static_cast<int>(anchor) << ", text "
                                        << static_cast<int>(textAlign));
        // A box of 56 is higher than the line, so the vertical part of the alignment makes a
        // difference to where the line lies.
        auto& text = frame.add<Text>(TextParams{.height = 56, .align = textAlign});
        text.align(anchor, 30, 20);
        // Gives both ends of the line at mid-height in surface coordinates, where scaling shows;
        // getSize() alone does not reflect it.
        const auto line = [&text] {
            const float middle = text.linesMiddle();
            return std::pair{text.convertPointToSurface({0, middle}),
                             text.convertPointToSurface({text.getSize().width, middle})};
        };
        // With ample room the line stands at full size, and its ends serve as the reference for
        // the shrunken one.
        fitText(text, wide, 1000);
        const auto [left, right] = line();
        const std::map<Kept, float> ends{{kLeftEnd, left.x}, {kCentre, (left.x + right.x) / 2}, {kRightEnd, right.x}};

        fitText(text, wide, kRoom);
        const auto [shrunkLeft, shrunkRight] = line();
        EXPECT_NEAR(shrunkRight.x - shrunkLeft.x, kRoom, 0.01);
        // The middle must stay at its height as well: scaling about the top of the box would lift
        // the line.
        EXPECT_NEAR(shrunkLeft.y, left.y, 0.01);
        const std::map<Kept, float> shrunkEnds{
            {kLeftEnd, shrunkLeft.x}, {kCentre, (shrunkLeft.x + shrunkRight.x) / 2}, {kRightEnd, shrunkRight.x}};
        EXPECT_NEAR(shrunkEnds.at(kept), ends.at(kept), 0.01);

        // A line that fits again is drawn at its size where a line that fits stands.
        fitText(text, "东", kRoom);
        const auto [shortLeft, shortRight] = line();
        // The width on the surface equals the widget's own width only when no scaling is left over
        // from the long line.
        EXPECT_NEAR(shortRight.x - shortLeft.x, text.getSize().width, 0.01);
        EXPECT_NEAR(shortLeft.y, left.y, 0.01);
        text.destroy();
    }
}

TEST_F(Widgets, AMaskCutsItsPictureOnScreenAndInASnapshot) {
    // Opaque on the left half and transparent on the right. Stretched over 200 by 200, it lets the
    // picture through up to x 100.
    Bitmap leftHalf = Bitmap::filled({20, 20}, {0, 0, 0, 0});
    leftHalf.paste(Bitmap::filled({10, 20}, kWhite), 0, 0);
    Pictures::getInstance().add("half.png", leftHalf);
    // The backdrop reaches behind both the mask and its snapshot, so a part that was cut away
    // shows as paper.
    root().add<Image>("paper.png").setSize(400, 400);
    auto& mask = root().add<Mask>("paper.png", "half.png");
    mask.setSize(200, 200);
    mask.setFile("jade.png");
    root().add<DrawingPackImage>(mask).pos(0, 200);
    mask.setMaskVisible(true);

    Bitmap picture = screenshot();
    // Neither jade, with a green of 160, nor paper, with 240, is below 80, so the visible mask
    // must be what is drawn here.
    EXPECT_LT(picture.at(50, 150).g, kJade.g / 2);
    mask.setMaskVisible(false);
    picture = screenshot();
    // Row 150 crosses the mask itself and row 350 its snapshot, which starts at y 200.
    for (const int y : {150, 350}) {
        EXPECT_EQ(picture.at(50, y), kJade);
        EXPECT_EQ(picture.at(150, y), kPaper);
    }
}

TEST_F(Widgets, AnAngleImageLeansAndKeepsItsAngleWithANewPicture) {
    auto& image = root().add<AngleImage>("paper.png");
    image.setAngle(45, {}, true);
    EXPECT_EQ(image.mesh().textureCoords.front(), (Vec2{1, 1}));
    image.setFile("jade.png");
    const Bitmap picture = screenshot();
    // An upright jade.png would cover (20, 5) and (80, 75) and end at x 100. Finding the reverse
    // shows that the lean outlasts the change of picture.
    EXPECT_EQ(picture.at(120, 5), kJade);
    EXPECT_NE(picture.at(20, 5), kJade);
    EXPECT_NE(picture.at(80, 75), kJade);
}

TEST_F(Widgets, AToastReplacesTheOneBeforeAndGetsItsFullTime) {
    Toast::setDefaultImage("paper.png");
    Toast::setDefaultDisplayTime(3s);
    UIFactory::createToast().showText(TextParams{.text = "一", .size = 8, .width = 100, .height = 30});
    const Handle first = find("toast");
    // The toast is 40 wider and 20 higher than the text box of 100 by 30.
    EXPECT_EQ(first->getSize(), (Size{140, 50}));
    advance(1s);
    UIFactory::createToast().showText("二");
    // The handle empties as soon as the next toast is shown, so two never stand together.
    EXPECT_FALSE(first);
    // The second toast is still up after 1.4 seconds and gone after 1.6, counted from its own
    // start and not from that of the first.
    advance(1400ms);
    EXPECT_TRUE(isShown("toast"));
    advance(200ms);
    EXPECT_FALSE(isShown("toast"));

    UIFactory::releaseToast();
    UIFactory::createToast().showText("三");
    advance(2900ms);
    EXPECT_TRUE(isShown("toast"));
    // An unknown view shows nothing, but it still takes down the toast that is up.
    UIFactory::createToast().showView("unknown");
    EXPECT_FALSE(isShown("toast"));
}

TEST_F(Widgets, TheFactoryMakesNothingWithoutItsEssentialArgument) {
    EXPECT_FALSE(UIFactory::createImage(root(), ""));
    EXPECT_FALSE(UIFactory::createImages(root(), {}));
    EXPECT_FALSE(UIFactory::createButton(root(), "", "jade.png"));
    EXPECT_FALSE(UIFactory::createText(root(), std::nullopt));
    EXPECT_FALSE(UIFactory::createCustomNode(root(), {}));
    // Checked before the triangle is added: a refused call must not leave a half-made child on the
    // root.
    EXPECT_THAT(root().getChildren(), testing::IsEmpty());

    const Mesh triangle{
        .vertices = {{0, 0}, {99, 0}, {0, 99}}, .indices = {0, 1, 2}, .textureCoords = {{0, 0}, {1, 0}, {0, 1}}};
    UIFactory::createCustomNode(root(), triangle, "jade.png");
    // The long side of the triangle runs where x + y = 99, so (20, 20) lies inside.
    EXPECT_EQ(screenshot().at(20, 20), kJade);
}

TEST_F(Widgets, ASetterWithoutArgumentsRestoresTheDefault) {
    // Zero is a value of its own and is kept; only the call without an argument brings back 8.
    UIConfig::setScrollViewScrollBarWidth(0);
    EXPECT_EQ(UIConfig::defaults().scrollViewScrollBarWidth, 0);
    UIConfig::setScrollViewScrollBarWidth();
    EXPECT_EQ(UIConfig::defaults().scrollViewScrollBarWidth, 8);
}

TEST_F(Widgets, ToolsPlacePicturesInARowAndRunATextThroughALabel) {
    const auto& left = root().add<Image>("jade.png").pos(10, 0);
    const auto& right = root().add<Node>().pos(200, 0).add<Image>("jade.png");
    const auto& middle = root().add<Image>("paper.png");
    // The left picture ends at 110 and the right one starts at 200. The gap of 90 less the width
    // of 50 leaves 20 on each side, so the middle starts at 130. Seen from the parent of the right
    // picture, which stands at 200, the same place is -70.
    EXPECT_EQ(ToolKit::getMidPosOf2Img(left, middle, right, ToolKit::Beside::Left), 130);
    EXPECT_EQ(ToolKit::getMidPosOf2Img(left, middle, right, ToolKit::Beside::Right), -70);
    // 10 + 100 of width + 4 of gap; y is passed through.
    EXPECT_EQ(ToolKit::getNextImagePos({10, 5}, left, 4), (Vec2{114, 5}));

    auto& label = root().add<Text>(TextParams{});
    // Six bytes are a window of two Chinese characters that moves on by one each second. The last
    // character is filled up with three spaces to six bytes, and then the run starts over.
    ToolKit::CharacterMovement(label, "东南西", 6);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        advance(1s);
        shown.push_back(label.getText());
    }
    EXPECT_THAT(shown, ElementsAre("东南", "南西", "西   ", "东南"));
}

} // namespace
} // namespace mj
