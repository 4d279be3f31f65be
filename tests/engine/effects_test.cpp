/*
 * Checks the shader effects by drawing one small picture and reading back single pixels. The
 * fixture fills a stage of 100 by 100 with a red frame that has a blue quarter, so a pixel of the
 * screen is a pixel of the frame. Red has no green or blue in it, which makes those channels a
 * measure of added light or of colour that has spread. The effects are set on the image, by
 * ShaderManager or by the effect classes, and sweeps run on the time given to advance().
 */
#include "engine/drawing/drawing_image.h"
#include "engine/effects/shader_manager.h"
#include "engine/res_sprite.h"
#include "support/scene_test.h"
#include "support/screenshot.h"

namespace mj {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// A red square whose top left quarter is blue, as the left frame of an atlas that is white elsewhere.
std::shared_ptr<ResBase> atlasFrame() {
    Bitmap atlas = Bitmap::filled({300, 100}, kWhite);
    atlas.paste(Bitmap::filled({100, 100}, kRed), 0, 0);
    atlas.paste(Bitmap::filled({50, 50}, kBlue), 0, 0);
    // The frame is the left third of the atlas. The loader owns a copy of the bitmap, so it can be
    // called after this function has returned.
    return std::make_shared<ResSprite>(
        Sprite{std::make_shared<const Texture>(Texture{[atlas] { return atlas; }}), {0, 0, 1.0F / 3, 1}, {100, 100}});
}

class EffectsTest : public SceneTest {
protected:
    EffectsTest() : SceneTest({100, 100}) {}

    // Built after the base class, whose constructor has to provide the stage that root() belongs
    // to.
    DrawingImage& image = root().add<DrawingImage>(atlasFrame());
};

TEST_F(EffectsTest, MirrorsFlipInsideTheFrameAndReplaceEachOther) {
    // Each case names the point where the blue quarter must land. One image serves all three, so a
    // mirror left over from the round before would put the blue elsewhere.
    for (const auto& [type, x, y] :
         {std::tuple{MIRROR_HORIZONTAL, 75, 25}, {MIRROR_VERTICAL, 25, 75}, {MIRROR_HORIZONTAL_VERTICAL, 75, 75}}) {
        ShaderManager::addShader(image, "mirror", {.mirrorType = type});
        const Bitmap picture = screenshot();
        EXPECT_EQ(picture.at(x, y), kBlue);
        EXPECT_EQ(picture.at(25, 25), kRed);
    }
}

TEST_F(EffectsTest, GreyOutlastsTheRemovalOfEffects) {
    ShaderManager::addShader(image, "gray");
    ShaderManager::removeShader(image);
    // Grey weighs red by 0.299, and 0.299 x 255 is about 76.
    EXPECT_EQ(screenshot().at(75, 75), (Color{76, 76, 76}));
}

TEST_F(EffectsTest, TheFlashRunsFromLowerLeftToUpperRightAndIsUnseenAtBothEnds) {
    const Bitmap plain = screenshot();
    Flash::applyToDrawing(image, {.position = 0.8F});
    // Plain red has no green, so green here can only come from the flash.
    EXPECT_GT(screenshot().at(87, 12).g, 150);
    EXPECT_EQ(screenshot().at(12, 87), kRed);
    for (const float end : {0.0F, 1.0F}) {
        Flash::setPosition(image, end);
        // Compares all pixels, since a faint rest of the flash could lie anywhere.
        EXPECT_TRUE(screenshot().pixels == plain.pixels);
    }
}

TEST_F(EffectsTest, FrostGrowsWithItsOffset) {
    ShaderManager::addFrost(image, 0);
    EXPECT_EQ(screenshot().at(90, 90), kRed);
    Frost::setOffset(image, 0.3F);
    const int light = screenshot().at(90, 90).g;
    Frost::setOffset(image, 1);
    EXPECT_GT(light, 0);
    EXPECT_GT(screenshot().at(90, 90).g, light);
}

TEST_F(EffectsTest, BlurSpreadsEdgesBothWaysAndKeepsFlatColour) {
    ShaderManager::addBlur(image, 2);
    const Bitmap light = screenshot();
    // Both points lie just past an edge of the blue quarter, one to its right and one below, so a
    // blur in one direction alone would fail.
    EXPECT_GT(light.at(52, 20).b, 20);
    EXPECT_GT(light.at(20, 52).b, 20);
    // Far from the blue quarter the red must keep its strength, so the weights of the blur have to
    // add up to one.
    EXPECT_NEAR(light.at(85, 85).r, 255, 3);
    ShaderManager::addBlur(image, 12);
    EXPECT_GT(screenshot().at(60, 20).b, light.at(60, 20).b + 20);
    removeEffect(image);
    EXPECT_EQ(screenshot().at(52, 20), kRed);
}

TEST_F(EffectsTest, AValueOutOfRangeLeavesTheFormerEffect) {
    Frost::applyToDrawing(image, 0.5F);
    EXPECT_THROW(Blur::applyToDrawing(image, 12.5F), std::out_of_range);
    EXPECT_THROW(Flash::applyToDrawing(image, {.scale = 3}), std::out_of_range);
    EXPECT_THROW(Flash::setPosition(image, 1.5F), std::out_of_range);
    EXPECT_THROW(Frost::setOffset(image, 2), std::out_of_range);
    // The refused blur and flash must not have replaced the frost, nor the refused offset its
    // value.
    EXPECT_EQ(Frost::getOffset(image), 0.5F);
}

TEST_F(EffectsTest, SweepsEndWhereTheirModeSays) {
    // Pairs a sweep with the flash position expected four seconds after it was added. The cases
    // share one image, so each sweep also has to take over from the one before.
    const std::vector<std::pair<FlashSweep, float>> cases{
        {{}, 0},
        {{.animType = kAnimRepeat, .count = 2, .direction = FLASH_DIRECTION_TO_LEFTDOWN}, 1},
        {{.animType = kAnimLoop, .count = 3}, 1},
        {{.duration = 5ms}, 1},
    };
    for (const auto& [sweep, end] : cases) {
        ShaderManager::addFlash(image, {}, sweep);
        advance(4s);
        EXPECT_EQ(Flash::getPosition(image), end);
    }
}

TEST_F(EffectsTest, AnEndlessSweepRunsUntilItsEffectIsReplaced) {
    ShaderManager::addFlash(image, {}, FlashSweep{.animType = kAnimLoop, .count = -1});
    advance(4250ms);
    EXPECT_NEAR(Flash::getPosition(image).value(), 0.72F, 0.02F);
    ShaderManager::addFlash(image);
    advance(100ms);
    // Had the old sweep gone on, it would have moved the position during these 100 ms.
    EXPECT_EQ(Flash::getPosition(image), 0.5F);
}

} // namespace
} // namespace mj
