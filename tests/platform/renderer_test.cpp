#include "platform/renderer.h"

#include "platform/gl/gpu.h"
#include "platform/gl/sheet_maker.h"
#include "platform/gl/texture_store.h"
#include "platform/offscreen.h"
#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <thread>
#include <tuple>

namespace mj {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kClear{0, 0, 0, 0};
constexpr Size kSurface{100, 100};

/// One row of texels, unfiltered.
Sprite strip(std::vector<Color> texels) {
    const Bitmap bitmap{{static_cast<int>(texels.size()), 1}, Pixels(texels.begin(), texels.end())};
    return {.texture = std::make_shared<const Texture>(Texture{[bitmap] { return bitmap; }}),
            .size = bitmap.size.toSize(),
            .filter = kFilterNearest};
}

class RendererTest : public testing::Test {
protected:
    void fill(Color color) { renderer.fillRect(Rect::at({}, kSurface), {}, {.tint = Tint::of(color)}); }

    void expectPixels(std::initializer_list<std::tuple<int, int, Color>> pixels) {
        const Bitmap picture = renderOffscreen(renderer.list());
        for (const auto& [x, y, color] : pixels)
            for (const auto channel : {&Color::r, &Color::g, &Color::b})
                EXPECT_NEAR(picture.at(x, y).*channel, color.*channel, 2) << "at " << x << ", " << y;
    }

    Renderer renderer{kSurface, {100, 100}};
};

TEST_F(RendererTest, NestedClipsCutWithoutSquashing) {
    renderer.pushClip({20, 0, 80, 50}, {});
    renderer.pushClip({0, 0, 60, 100}, {});
    renderer.drawSprite(strip({kRed, kGreen}), kSurface, {});
    expectPixels({{19, 5, kBlack}, {20, 5, kRed}, {49, 5, kRed}, {59, 49, kGreen}, {60, 5, kBlack}, {30, 50, kBlack}});
}

TEST_F(RendererTest, ClipsHoldForTurnedContentAndWhenTurned) {
    const Matrix turn = Matrix::rotation(45, {50, 50});
    renderer.pushClip({0, 0, 100, 20}, {});
    renderer.fillRect(Rect::at({}, kSurface), turn, {.tint = Tint::of(kRed)});
    renderer.popClip();
    renderer.pushClip({35, 35, 30, 30}, turn);
    fill(kGreen);
    renderer.popClip();
    expectPixels({{50, 19, kRed}, {50, 21, kBlack}, {50, 32, kGreen}, {35, 35, kBlack}});
}

TEST_F(RendererTest, NineGridKeepsItsBordersInsideAnAtlasRegion) {
    Sprite frame = strip({kWhite, kRed, kGreen, kBlue, kWhite});
    frame.region = {0.2F, 0, 0.6F, 1};
    frame.size = {30, 30};
    renderer.drawSprite(frame, kSurface, {}, {}, Insets{10, 10, 10, 10});
    expectPixels({{0, 0, kRed}, {9, 50, kRed}, {10, 50, kGreen}, {89, 50, kGreen}, {90, 50, kBlue}, {99, 99, kBlue}});
}

TEST_F(RendererTest, MasksNestCountFaintTexelsAndLeaveNothingBehind) {
    renderer.pushMask([&] { renderer.drawSprite(strip({{1, 1, 1, 1}, kClear}), kSurface, {}); });
    fill(kRed);
    renderer.pushMask([&] { renderer.fillRect({0, 0, 100, 50}, {}, {}); });
    fill(kGreen);
    renderer.popMask();
    renderer.popMask();
    renderer.pushMask([&] { renderer.fillRect({90, 90, 10, 10}, {}, {}); });
    fill(kBlue);
    renderer.popMask();
    expectPixels({{25, 25, kGreen}, {25, 75, kRed}, {75, 25, kBlack}, {95, 95, kBlue}});
}

TEST_F(RendererTest, ShapesAndMasksWorkInATexture) {
    const Sprite shape = strip({kWhite, kWhite, kClear, kClear});
    const Sprite snapshot = Renderer::renderToTexture(kSurface, {100, 100}, [&](Renderer& inner) {
        inner.pushMask([&] { inner.fillRect({0, 0, 100, 50}, {}, {}); });
        inner.drawSprite(strip({kRed}), kSurface, {}, {.shape = &shape});
        inner.popMask();
    });
    fill(kBlue);
    renderer.drawSprite(snapshot, kSurface, {});
    expectPixels({{20, 20, kRed}, {80, 20, kBlue}, {20, 80, kBlue}});
}

TEST_F(RendererTest, PaintsChangeTheColour) {
    const Shading bar{.program = Program::Flash, .amount = 0.5F};
    const std::vector<std::pair<Paint, Color>> cases{
        {{.tint = {1, 1, 1, 0.5F}}, {128, 0, 127}},
        {{.gray = true}, {76, 76, 76}},
        {{.tint = {0, 0, 0, 1}, .offset = {255, 255, 255, 0}}, kWhite},
        {{.blend = {kBlendSrcSrcAlpha, kBlendDstOne}}, {255, 0, 255}},
        {{.shading = bar}, {255, 204, 204}},
    };
    for (const auto& [paint, expected] : cases) {
        fill(kBlue);
        renderer.drawSprite(strip({kRed}), kSurface, {}, paint);
        expectPixels({{50, 50, expected}});
    }
}

TEST_F(RendererTest, AFanIsFilledWithItsVertexColours) {
    renderer.drawMesh({.type = kRenderTriangleFan,
                       .vertices = {{0, 0}, {50, 0}, {50, 50}, {0, 50}},
                       .indices = {0, 1, 2, 3},
                       .colors = std::vector(4, Tint::of(kGreen))},
                      {});
    expectPixels({{40, 5, kGreen}, {5, 40, kGreen}, {60, 60, kBlack}});
}

TEST_F(RendererTest, SmallPicturesTextAndClipsShareOneDrawCall) {
    for (const Color color : {kRed, kGreen, kBlue}) {
        Sprite sprite = strip({color});
        sprite.filter = kFilterLinear;
        renderer.drawSprite(sprite, kSurface, {});
        renderer.pushClip({0, 0, 90, 90}, {});
        renderer.drawText(layOutText("一", {.size = 80}), {});
        renderer.popClip();
    }
    expectPixels({{40, 49, kWhite}, {40, 20, kBlue}, {40, 80, kBlue}});
    EXPECT_EQ(offscreenGpu().drawCalls(), 1);
}

TEST(Gpu, AShadeOverTheScreenSamplesNothingAndShowsWhatSamplingWhiteShows) {
    constexpr Size kScreen{320, 320};
    const Paint shade{.tint = {0, 0, 0, 0.5F}};
    // Filtered alike, so that nothing but the shade's program could part them.
    const auto filtered = [](std::vector<Color> texels) {
        Sprite sprite = strip(std::move(texels));
        sprite.filter = kFilterLinear;
        return sprite;
    };
    const Sprite below = filtered({kRed, kGreen, kBlue});
    // The shade as a plain quad, or as a white picture stretched over the screen, which is drawn by sampling.
    const auto drawn = [&](bool plain) {
        Renderer renderer(kScreen, {320, 320});
        renderer.drawSprite(below, kScreen, {});
        if (plain) {
            renderer.fillRect(Rect::at({}, kScreen), {}, shade);
        } else {
            renderer.drawSprite(filtered({kWhite}), kScreen, {}, shade);
        }
        // A small one goes on sharing its draw call with what lies on the sheets.
        renderer.fillRect({10, 10, 40, 40}, {}, shade);
        renderer.drawSprite(filtered({kGreen}), {20, 20}, {});
        Gpu& gpu = offscreenGpu();
        gpu.drawOffscreen(renderer.list());
        gpu.keepBreakdown(true);
        gpu.drawOffscreen(renderer.list());
        gpu.keepBreakdown(false);
        std::vector<std::string> programs;
        for (const DrawCallFigures& call : gpu.breakdown()) programs.push_back(call.program);
        return std::pair{programs, gpu.readOffscreen()};
    };
    const auto [plainCalls, plain] = drawn(true);
    const auto [sampledCalls, sampled] = drawn(false);
    EXPECT_EQ(plainCalls, (std::vector<std::string>{"image", "plain", "image"}));
    EXPECT_EQ(sampledCalls, (std::vector<std::string>{"image"}));
    EXPECT_TRUE(plain.pixels == sampled.pixels);
}

/// A text remembers the glyphs it was drawn with; drawn again at another size, in another face or with other
/// characters, it must show what a text laid out afresh shows.
TEST(RendererTextTest, TextDrawnAgainAfterAChangeShowsTheNewGlyphs) {
    const auto recorded = [](const TextLayout& text, const Matrix& matrix) {
        Renderer renderer(kSurface, {200, 200});
        renderer.drawText(text, matrix);
        return std::move(renderer).takeList();
    };
    TextLayout text = layOutText("东南", {.size = 20});
    const Matrix upright{};
    const Matrix grown = Matrix::scaling(2, 2);
    recorded(text, upright);
    EXPECT_EQ(recorded(text, upright), recorded(layOutText("东南", {.size = 20}), upright));
    EXPECT_EQ(recorded(text, grown), recorded(layOutText("东南", {.size = 20}), grown));

    text.font.face = Typeface::Title;
    EXPECT_EQ(recorded(text, upright), recorded(layOutText("东南", {.size = 20, .face = Typeface::Title}), upright));
    EXPECT_NE(recorded(text, upright), recorded(layOutText("东南", {.size = 20}), upright));

    TextLayout other = layOutText("西北", {.size = 20, .face = Typeface::Title});
    other.drawnGlyphs = text.drawnGlyphs;
    EXPECT_EQ(recorded(other, upright), recorded(layOutText("西北", {.size = 20, .face = Typeface::Title}), upright));
}

/// Too wide for a sheet, so it gets a texture of its own, as a page of pictures does: red, then green, then blue, and
/// not opaque, as pages seldom are.
Sprite page() {
    Bitmap bitmap = Bitmap::filled({1200, 4}, kRed);
    for (int y = 0; y < 4; ++y) {
        for (int x = 400; x < 1200; ++x) {
            bitmap.at(x, y) = x < 800 ? kGreen : kBlue;
        }
    }
    bitmap.at(1199, 3) = kClear;
    return {.texture = std::make_shared<const Texture>(Texture{[bitmap] { return bitmap; }}),
            .size = bitmap.size.toSize(),
            .filter = kFilterNearest};
}

/// The columns from `first` to `last` of a page's middle rows.
Sprite partOf(const Sprite& page, int first, int last) {
    Sprite part = page;
    part.region = {static_cast<float>(first) / 1200, 0.25F, static_cast<float>(last - first) / 1200, 0.5F};
    return part;
}

TEST_F(RendererTest, SmallPartsOfLargePicturesShareDrawCallsWithSmallPictures) {
    const Sprite first = page();
    const Sprite second = page();
    renderer.drawSprite(partOf(first, 100, 110), {30, 100}, {});
    renderer.drawSprite(strip({kWhite}), {10, 100}, Matrix::translation({30, 0}));
    renderer.drawSprite(partOf(second, 500, 510), {30, 100}, Matrix::translation({40, 0}));
    renderer.drawSprite(partOf(first, 900, 910), {30, 100}, Matrix::translation({70, 0}));
    expectPixels({{0, 50, kRed},
                  {29, 50, kRed},
                  {35, 50, kWhite},
                  {40, 50, kGreen},
                  {69, 50, kGreen},
                  {70, 50, kBlue},
                  {99, 50, kBlue}});
    EXPECT_EQ(offscreenGpu().drawCalls(), 1);
}

TEST_F(RendererTest, PartsAtTheEdgeShareASheetAndThoseTooLargeForOneAreDrawnFromTheirPicture) {
    const Sprite picture = page();
    renderer.drawSprite(partOf(picture, 0, 10), {30, 100}, {});
    renderer.drawSprite(strip({kWhite}), {10, 100}, Matrix::translation({30, 0}));
    renderer.drawSprite(partOf(picture, 1190, 1200), {30, 100}, Matrix::translation({40, 0}));
    renderer.drawSprite(partOf(picture, 0, 1200), {30, 100}, Matrix::translation({70, 0}));
    expectPixels({{0, 50, kRed},
                  {29, 50, kRed},
                  {35, 50, kWhite},
                  {40, 50, kBlue},
                  {69, 50, kBlue},
                  {70, 50, kRed},
                  {80, 50, kGreen},
                  {99, 50, kBlue}});
    EXPECT_EQ(offscreenGpu().drawCalls(), 2);
}

TEST_F(RendererTest, AFilteredPartAtTheCornersOfItsPictureShowsTheirTexelsAsThePictureDoes) {
    // Too tall for a sheet, as a page of digits is, with each corner in a colour of its own, and not opaque, as pages
    // seldom are.
    Bitmap bitmap = Bitmap::filled({4, 512}, kGreen);
    bitmap.at(2, 256) = kClear;
    bitmap.at(0, 0) = kRed;
    bitmap.at(3, 0) = kBlue;
    bitmap.at(0, 511) = kBlue;
    bitmap.at(3, 511) = kRed;
    const Sprite picture{.texture = std::make_shared<const Texture>(Texture{[bitmap] { return bitmap; }}),
                         .size = bitmap.size.toSize()};
    Sprite white = strip({kWhite, kWhite});
    white.filter = kFilterLinear;
    // The white picture lies on the sheet just before the copies: a copy without its edge texels again around it
    // would let filtering reach into what lies beside it.
    renderer.drawSprite(white, {1, 1}, Matrix::translation({99, 99}));
    Sprite part = picture;
    part.region = {0, 0, 1, 4.0F / 512};
    renderer.drawSprite(part, {50, 100}, {});
    part.region.y = 508.0F / 512;
    renderer.drawSprite(part, {50, 100}, Matrix::translation({50, 0}));
    const Bitmap drawn = renderOffscreen(renderer.list());
    EXPECT_EQ(offscreenGpu().drawCalls(), 1) << "both parts are drawn from copies on the sheet";
    for (const auto& [x, y, color] : {std::tuple{0, 0, kRed}, {49, 0, kBlue}, {50, 99, kBlue}, {98, 99, kRed}}) {
        EXPECT_EQ(drawn.at(x, y), color) << "at " << x << ", " << y;
    }
}

TEST(TextureStore, AReleaseOfWhatWasUndrawnHandsTheHeapsBackOnceTheFrameIsShown) {
    offscreenGpu();
    TextureStore store{[](const DrawList&, const GlTexture&) {}};
    store.endFrame();
    EXPECT_FALSE(store.trimPending()) << "a frame that let go of nothing leaves nothing to hand back";
    Texture::releaseUndrawn();
    store.endFrame();
    EXPECT_TRUE(store.trimPending()) << "the frame that lets go leaves handing back for after it is shown";
    store.afterShown();
    EXPECT_FALSE(store.trimPending());
    // Drawn offscreen, a frame is shown once it is finished.
    Texture::releaseUndrawn();
    renderOffscreen(Renderer{kSurface, {100, 100}}.list());
    EXPECT_FALSE(offscreenGpu().workAfterShown());
}

TEST(RendererSheetTest, APartIsCopiedAgainOnceTheSheetsItWasOnAreRenewed) {
    // The sheets' usual number, whatever the tests before left.
    Texture::releaseUndrawn();
    const Sprite picture = page();
    // More pictures than the sheets that are kept can hold, so that they are dropped and filled anew.
    std::vector<Sprite> filling;
    for (int index = 0; index < 48; ++index) {
        filling.push_back({.texture = std::make_shared<const Texture>(Texture{[] {
                               return Bitmap::filled({1000, 250}, kWhite);
                           }}),
                           .size = {1000, 250}});
    }
    const auto frame = [&](bool filled) {
        Renderer renderer{kSurface, {100, 100}};
        for (const Sprite& sprite : filled ? filling : std::vector<Sprite>{}) {
            renderer.drawSprite(sprite, {1, 1}, Matrix::translation({99, 99}));
        }
        renderer.drawSprite(partOf(picture, 100, 110), {50, 100}, {});
        return renderOffscreen(renderer.list()).at(25, 50);
    };
    // First copied onto a sheet; then the sheets fill up and are renewed; then the pictures that fill them again are
    // copied over where the part was.
    EXPECT_EQ(frame(false), kRed);
    EXPECT_EQ(frame(true), kRed);
    EXPECT_EQ(frame(true), kRed);
}

TEST_F(RendererTest, TransparentMarginsAreLeftOutSoThatTheRestSharesASheet) {
    Bitmap bitmap = Bitmap::filled({1200, 24}, kClear);
    for (int y = 10; y < 14; ++y) {
        for (int x = 600; x < 720; ++x) {
            bitmap.at(x, y) = kGreen;
        }
    }
    const Sprite sparse{.texture = std::make_shared<const Texture>(Texture{[bitmap] { return bitmap; }}),
                        .size = bitmap.size.toSize(),
                        .filter = kFilterNearest};
    Sprite empty = sparse;
    empty.region = {0, 0, 0.5F, 1};
    fill(kBlue);
    renderer.drawSprite(sparse, {100, 50}, {});
    renderer.drawSprite(empty, {100, 100}, {});
    renderer.drawSprite(sparse, {100, 50}, Matrix::rotation(180, {50, 50}));
    renderer.drawSprite(strip({kWhite}), {10, 10}, Matrix::translation({0, 45}));
    expectPixels({{49, 25, kBlue},
                  {51, 25, kGreen},
                  {59, 25, kGreen},
                  {61, 25, kBlue},
                  {55, 15, kBlue},
                  {39, 75, kBlue},
                  {41, 75, kGreen},
                  {49, 75, kGreen},
                  {51, 75, kBlue},
                  {5, 46, kWhite}});
    EXPECT_EQ(offscreenGpu().drawCalls(), 2);
}

TEST(TextureStore, APaintingLeavesOutItsClearMarginsOnceItsScanIsInAndLooksTheSame) {
    constexpr Size kSide{200, 200};
    // A green square in the middle of a clear painting, as a figure packed whole stands in its own picture.
    const Sprite painting = Renderer::renderToTexture(kSide, {200, 200}, [](Renderer& inner) {
        inner.fillRect({80, 80, 40, 40}, {}, {.tint = Tint::of(kGreen)});
    });
    Renderer renderer(kSide, {200, 200});
    renderer.fillRect(Rect::at({}, kSide), {}, {.tint = Tint::of(kBlue)});
    renderer.drawSprite(painting, kSide, {}, {.tint = {1, 1, 1, 0.8F}});
    Gpu& gpu = offscreenGpu();
    const auto drawn = [&] {
        gpu.keepBreakdown(true);
        gpu.drawOffscreen(renderer.list());
        gpu.keepBreakdown(false);
        return gpu.breakdown().back().pixels;
    };
    const double whole = drawn();
    const Bitmap before = gpu.readOffscreen();
    EXPECT_DOUBLE_EQ(whole, 200 * 200);
    // The scan runs on another thread once the painting has stood for a few frames.
    double cut = whole;
    for (int frame = 0; frame < 200 && cut == whole; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
        cut = drawn();
    }
    EXPECT_LE(cut, 64 * 64);
    const Bitmap after = gpu.readOffscreen();
    ASSERT_EQ(after.size, before.size);
    int most = 0;
    for (std::size_t index = 0; index < after.pixels.size(); ++index) {
        for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
            most = std::max(most, std::abs(after.pixels[index].*channel - before.pixels[index].*channel));
        }
    }
    EXPECT_LE(most, 1);
}

TEST(TextureStore, WorkingSteadilyAPaintingIsScannedOnTimeThoughEveryFrameIsBusy) {
    // Screenshots that are compared pixel for pixel must not hang on how busy the machine is: a busy frame, as one
    // that uploads a large new picture, would otherwise put off the scan, and the scan changes what is drawn.
    renewOffscreenGpu();
    constexpr Size kSide{200, 200};
    const Sprite painting = Renderer::renderToTexture(kSide, {200, 200}, [](Renderer& inner) {
        inner.fillRect({80, 80, 40, 40}, {}, {.tint = Tint::of(kGreen)});
    });
    Gpu& gpu = offscreenGpu();
    gpu.workSteadily(true);
    std::vector<double> drawn;
    for (int frame = 0; frame < 8; ++frame) {
        const Bitmap large = Bitmap::filled({2048, 2048}, Color{static_cast<std::uint8_t>(frame), 40, 90, 255});
        Renderer renderer(kSide, {200, 200});
        renderer.drawSprite(
            {.texture = std::make_shared<const Texture>(Texture{[large] { return large; }}), .size = {1, 1}}, {1, 1},
            {});
        renderer.drawSprite(painting, kSide, {}, {.tint = {1, 1, 1, 0.8F}});
        gpu.keepBreakdown(true);
        gpu.drawOffscreen(renderer.list());
        gpu.keepBreakdown(false);
        drawn.push_back(gpu.breakdown().back().pixels);
    }
    renewOffscreenGpu();
    // Chosen once it has stood for three frames, read back in the next, cut from the one after.
    EXPECT_EQ(drawn[4], 200 * 200);
    EXPECT_LE(drawn[5], 64 * 64);
}

TEST(TextureStore, PaintingsThatSettleTogetherAreScannedInTheOrderTheyWereFirstDrawn) {
    // One is read back a frame. Which one goes first must not hang on where they lie in memory, for the scan changes
    // what is drawn by a level here and there.
    renewOffscreenGpu();
    constexpr int kPaintings = 8;
    constexpr Size kSide{100, 100};
    std::vector<Sprite> paintings;
    for (int index = 0; index < kPaintings; ++index) {
        paintings.push_back(Renderer::renderToTexture(kSide, {100, 100}, [index](Renderer& inner) {
            inner.fillRect({30, 30, 40, 40}, {}, {.tint = Tint::of(Color{0, 255, static_cast<std::uint8_t>(index)})});
        }));
    }
    Renderer renderer({kSide.width * kPaintings, kSide.height}, {100 * kPaintings, 100});
    for (int index = 0; index < kPaintings; ++index) {
        renderer.drawSprite(paintings[static_cast<std::size_t>(index)], kSide,
                            Matrix::translation({kSide.width * static_cast<float>(index), 0}),
                            {.tint = {1, 1, 1, 0.8F}});
    }
    Gpu& gpu = offscreenGpu();
    gpu.workSteadily(true);
    for (int frame = 0; frame < 5 + kPaintings; ++frame) {
        gpu.keepBreakdown(true);
        gpu.drawOffscreen(renderer.list());
        gpu.keepBreakdown(false);
        std::vector<bool> cut;
        for (const DrawCallFigures& call : gpu.breakdown()) {
            if (!call.painting) cut.push_back(call.pixels < kSide.width * kSide.height);
        }
        ASSERT_EQ(cut.size(), std::size_t{kPaintings});
        // The first is read back in the fifth frame and cut from the sixth, each other one a frame later.
        for (int index = 0; index < kPaintings; ++index) {
            EXPECT_EQ(cut[static_cast<std::size_t>(index)], frame >= 5 + index)
                << "frame " << frame << ", painting " << index;
        }
    }
    renewOffscreenGpu();
}

TEST(Gpu, PaintingsAreDrawnOnACanvasSoThatNoFrameReadsATextureThatWasDrawnInto) {
    // The software driver would finish all the frame's work so far before each draw call that reads from a texture it
    // once drew into. A painting within a painting, larger than the canvas that the outer one is drawn on, grows it
    // while the outer one is still to be drawn there.
    renewOffscreenGpu();
    const Sprite inner = Renderer::renderToTexture({150, 150}, {150, 150}, [](Renderer& painting) {
        painting.fillRect({50, 50, 50, 50}, {}, {.tint = Tint::of(kGreen)});
    });
    const Sprite outer = Renderer::renderToTexture({60, 60}, {60, 60}, [&inner](Renderer& painting) {
        painting.fillRect({0, 0, 60, 60}, {}, {.tint = Tint::of(kRed)});
        painting.drawSprite(inner, {30, 30}, Matrix::translation({15, 15}));
    });
    Renderer renderer(kSurface, {100, 100});
    renderer.fillRect(Rect::at({}, kSurface), {}, {.tint = Tint::of(kBlue)});
    renderer.drawSprite(outer, {60, 60}, Matrix::translation({20, 20}));
    Gpu& gpu = offscreenGpu();
    gpu.drawOffscreen(renderer.list());
    EXPECT_FALSE(gpu.readTextureDrawnInto());
    const Bitmap picture = gpu.readOffscreen();
    // The outer painting's red, the inner one's clear margin over it, and its green middle.
    for (const auto& [x, y, color] : {std::tuple{10, 10, kBlue}, {25, 25, kRed}, {37, 37, kRed}, {50, 50, kGreen}}) {
        EXPECT_EQ(picture.at(x, y), color) << x << "," << y;
    }
    // The canvas is let go of once a frame paints nothing.
    const std::size_t held = GlTexture::totalBytes();
    gpu.drawOffscreen(renderer.list());
    EXPECT_EQ(GlTexture::totalBytes(), held - 192 * 192 * sizeof(Color));
    renewOffscreenGpu();
}

/// A square frame of `rim` texels, clear inside.
Bitmap frameOf(int side, int rim) {
    Bitmap bitmap = Bitmap::filled({side, side}, kClear);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (std::min({x, y, side - 1 - x, side - 1 - y}) < rim) {
                bitmap.at(x, y) = Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255};
            }
        }
    }
    return bitmap;
}

TEST(Coverage, LargePiecesLeaveOutTheClearMiddleButNothingThatFilteringReaches) {
    const Bitmap frame = frameOf(256, 10);
    // Cut by cells, and by blocks as for a magnified quad, which keeps less.
    std::map<bool, float> kept;
    for (const bool fine : {false, true}) {
        const auto pieces = Coverage(frame).pieces({0, 0, 1, 1}, fine);
        const auto covered = [&](float x, float y) {
            return std::ranges::count_if(pieces, [&](const Edges& piece) {
                return x >= piece.left * 256 && x < piece.right * 256 && y >= piece.top * 256 && y < piece.bottom * 256;
            });
        };
        // Every texel centre that a filtered sample can take colour for is in one piece, and none is in two.
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const auto count = covered(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
                ASSERT_LE(count, 1) << x << ", " << y << (fine ? " by blocks" : " by cells");
                if (std::min({x, y, 255 - x, 255 - y}) <= 10) {
                    ASSERT_EQ(count, 1) << x << ", " << y << (fine ? " by blocks" : " by cells");
                }
            }
        }
        EXPECT_EQ(covered(128, 128), 0);
        EXPECT_TRUE(Coverage(Bitmap::filled({256, 256}, kClear)).pieces({0, 0, 1, 1}, fine).empty());
        for (const Edges& piece : pieces) kept[fine] += (piece.right - piece.left) * (piece.bottom - piece.top);
    }
    // The rim's blocks and the next ones, against the cells that hold them.
    EXPECT_FLOAT_EQ(kept[true], 1 - (256.0F - 48) * (256 - 48) / (256 * 256));
    EXPECT_FLOAT_EQ(kept[false], 1 - (256.0F - 64) * (256 - 64) / (256 * 256));
}

TEST(Coverage, AnUprightQuadIsCutByBlocksWhereCellsWouldKeepMuchMore) {
    // A dot within one block: its cells and their neighbours keep a quarter of the picture, its blocks far less.
    Bitmap bitmap = Bitmap::filled({128, 128}, kClear);
    bitmap.at(60, 60) = kGreen;
    const Coverage coverage(bitmap);
    const auto kept = [](const QuadCut& cut) {
        float area = 0;
        for (const QuadCut::Piece& piece : cut.pieces) {
            area += (piece.along.right - piece.along.left) * (piece.along.bottom - piece.along.top);
        }
        return area;
    };
    const QuadCut upright = coverage.cut({0, 0}, {1, 1}, true);
    ASSERT_FALSE(upright.whole);
    EXPECT_FLOAT_EQ(kept(upright), 24.0F * 24 / (128 * 128));
    // A turned quad is only cut to what shows of it as a whole.
    const QuadCut turned = coverage.cut({0, 0}, {1, 1}, false);
    ASSERT_FALSE(turned.whole);
    EXPECT_EQ(turned.pieces.size(), 1U);
}

TEST(TextureStore, AMagnifiedQuadIsCutByBlocksAndShowsTheSame) {
    // Too tall for a sheet: a page, clear but for two green dots, each within a block of texels.
    Bitmap bitmap = Bitmap::filled({64, 300}, kClear);
    for (const int top : {148, 200}) {
        for (int y = top; y < top + 4; ++y) {
            for (int x = 28; x < 32; ++x) bitmap.at(x, y) = kGreen;
        }
    }
    const Sprite page{.texture = std::make_shared<const Texture>(Texture{[bitmap] { return bitmap; }}),
                      .region = {0, 96.0F / 300, 1, 128.0F / 300},
                      .size = {64, 128},
                      .filter = kFilterNearest};
    // Four pixels a texel.
    constexpr Size kBig{256, 512};
    Renderer big{kBig, {256, 512}};
    big.fillRect(Rect::at({}, kBig), {}, {.tint = Tint::of(kBlue)});
    big.drawSprite(page, kBig, {});
    Gpu& gpu = offscreenGpu();
    gpu.drawOffscreen(big.list());
    gpu.keepBreakdown(true);
    gpu.drawOffscreen(big.list());
    gpu.keepBreakdown(false);
    // Each dot's block and those around it, which filtering could reach; cut by cells, half of the page would be kept.
    EXPECT_NEAR(gpu.breakdown().back().pixels, 2 * (24 * 24) * (4 * 4), 1);
    const Bitmap picture = gpu.readOffscreen();
    int wrong = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 256; ++x) {
            const bool dot = x >= 112 && x < 128 && ((y >= 208 && y < 224) || (y >= 416 && y < 432));
            const Color want = dot ? kGreen : kBlue;
            const Color& got = picture.at(x, y);
            wrong += got.r == want.r && got.g == want.g && got.b == want.b ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Coverage, AQuadGivesUpTheOpaquePartThatCoversMostOfItAndBlendsTheBandsAroundIt) {
    // The lower middle of a picture is opaque; the quad reads its right half, which runs the other way along x.
    const std::vector<Edges> opaque{{0.25F, 0.5F, 0.75F, 1}, {0.9F, 0.1F, 0.95F, 0.2F}};
    const Vec2 from{1, 0};
    const Vec2 to{0.5F, 1};
    const OpaqueSplit split = splitOpaque({}, from, to, {800, 800}, opaque, 256 * 256);
    ASSERT_EQ(split.opaque.size(), 1U);
    // Along the quad: its right half, which reads the picture's middle, and its lower half.
    EXPECT_EQ(split.opaque.front().along, (Edges{0.5F, 0.5F, 1, 1}));
    EXPECT_EQ(split.opaque.front().uv, (Edges{0.75F, 0.5F, 0.5F, 1}));
    // The band above it across the whole quad, and the rest of its height beside it; the pieces tile the quad.
    const std::vector<Edges> blended{{0, 0, 1, 0.5F}, {0, 0.5F, 0.5F, 1}};
    ASSERT_EQ(split.blended.size(), blended.size());
    for (std::size_t index = 0; index < blended.size(); ++index) {
        EXPECT_EQ(split.blended[index].along, blended[index]) << index;
    }
    EXPECT_EQ(split.blended[1].uv, (Edges{1, 0.5F, 0.75F, 1}));
    // Too small a part on the screen to be worth a draw call of its own, the quad blends whole.
    const OpaqueSplit small = splitOpaque({}, from, to, {400, 400}, opaque, 256 * 256);
    EXPECT_TRUE(small.opaque.empty());
    ASSERT_EQ(small.blended.size(), 1U);
    EXPECT_EQ(small.blended.front().along, (Edges{0, 0, 1, 1}));
}

TEST(Coverage, PiecesRightOneUnderAnotherOnTheSameColumnsAreJoined) {
    // Bands of a quad's height in quarters, the same part of the texture as of the quad.
    const auto piece = [](float left, float right, int band) {
        const Edges edges{left, band * 0.25F, right, (band + 1) * 0.25F};
        return QuadCut::Piece{edges, edges};
    };
    const std::vector<QuadCut::Piece> bands{piece(0, 1, 0),    piece(0, 0.3F, 1), piece(0.7F, 1, 1), piece(0, 0.3F, 2),
                                            piece(0.7F, 1, 2), piece(0, 0.3F, 3), piece(0.5F, 1, 3)};
    const auto joined = [](float left, float top, float right, float bottom) {
        const Edges edges{left, top, right, bottom};
        return QuadCut::Piece{edges, edges};
    };
    const auto pieces = joinedDown(bands);
    ASSERT_EQ(pieces.size(), 4U);
    const std::vector<QuadCut::Piece> wanted{joined(0, 0, 1, 0.25F), joined(0, 0.25F, 0.3F, 1),
                                             joined(0.7F, 0.25F, 1, 0.75F), joined(0.5F, 0.75F, 1, 1)};
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        EXPECT_EQ(pieces[index].along, wanted[index].along) << index;
        EXPECT_EQ(pieces[index].uv, wanted[index].uv) << index;
    }
    // Bands with a gap between them stay apart.
    EXPECT_EQ(joinedDown({piece(0, 1, 0), piece(0, 1, 2)}).size(), 2U);
}

TEST(Gpu, AFrameDrawnTexelForPixelIsDrawnInTallPiecesThatGiveItsOwnTexels) {
    // Too wide for a sheet; clear within its rim, which its blocks of texels follow band by band.
    constexpr PixelSize kFrame{1100, 400};
    constexpr int kRim = 20;
    Bitmap bitmap = Bitmap::filled(kFrame, kClear);
    for (int y = 0; y < kFrame.height; ++y) {
        for (int x = 0; x < kFrame.width; ++x) {
            if (std::min({x, y, kFrame.width - 1 - x, kFrame.height - 1 - y}) < kRim) {
                bitmap.at(x, y) = Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255};
            }
        }
    }
    const Sprite frame{.texture = std::make_shared<const Texture>(Texture{[bitmap] { return bitmap; }}),
                       .size = kFrame.toSize()};
    constexpr Size kScreen{1200, 700};
    constexpr Vec2 kAt{40, 30};
    Gpu& gpu = offscreenGpu();
    for (const float scale : {1.0F, 1.5F}) {
        Renderer renderer(kScreen, {1200, 700});
        renderer.fillRect(Rect::at({}, kScreen), {}, {.tint = Tint::of(kBlue)});
        renderer.drawSprite(frame, kFrame.toSize() * scale, Matrix::translation(kAt));
        gpu.drawOffscreen(renderer.list());
        gpu.keepBreakdown(true);
        gpu.drawOffscreen(renderer.list());
        gpu.keepBreakdown(false);
        std::size_t quads = 0;
        for (const DrawCallFigures& call : gpu.breakdown()) {
            if (call.textureSize == kFrame) quads += call.quads;
        }
        if (scale != 1) {
            // Its pixels sample between texels and would hang on where it is cut: it keeps its bands.
            EXPECT_GT(quads, 40U);
            continue;
        }
        // Its top, its two sides and its foot.
        EXPECT_EQ(quads, 4U);
        const Bitmap picture = gpu.readOffscreen();
        for (int y = 0; y < kFrame.height; ++y) {
            for (int x = 0; x < kFrame.width; ++x) {
                const Color& texel = bitmap.at(x, y);
                const Color want = texel.a == 0 ? kBlue : texel;
                ASSERT_EQ(picture.at(x + static_cast<int>(kAt.x), y + static_cast<int>(kAt.y)), want) << x << ", " << y;
            }
        }
    }
}

TEST(Gpu, TheOpaqueBandOfALargePictureDrawnTexelForPixelReplacesWhatIsBeneathWithoutBlending) {
    // Too wide for a sheet, as a bar along the screen's foot is: translucent at the top, opaque below.
    constexpr PixelSize kBar{1100, 120};
    constexpr Color kGlaze{0, 60, 0, 120};
    Bitmap bitmap = Bitmap::filled(kBar, kRed);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < kBar.width; ++x) bitmap.at(x, y) = kGlaze;
    }
    const Sprite bar{.texture = std::make_shared<const Texture>(Texture{[bitmap] { return bitmap; }}),
                     .size = kBar.toSize()};
    constexpr Size kScreen{1200, 300};
    Gpu& gpu = offscreenGpu();
    // Drawn texel for pixel it is parted; scaled, its pixels sample between texels, and it blends whole.
    for (const float scale : {1.0F, 1.5F}) {
        Renderer renderer(kScreen, {1200, 300});
        renderer.fillRect(Rect::at({}, kScreen), {}, {.tint = Tint::of(kBlue)});
        renderer.drawSprite(bar, kBar.toSize() * scale, Matrix::translation({20, 100}));
        gpu.drawOffscreen(renderer.list());
        gpu.keepBreakdown(true);
        gpu.drawOffscreen(renderer.list());
        gpu.keepBreakdown(false);
        std::vector<std::pair<bool, double>> calls;
        for (const DrawCallFigures& call : gpu.breakdown()) {
            if (call.textureSize == kBar) calls.emplace_back(call.blended, call.pixels);
        }
        if (scale != 1) {
            ASSERT_EQ(calls.size(), 1U);
            EXPECT_TRUE(calls.front().first);
            continue;
        }
        // Beneath the opaque blocks, less the texel along their edge that filtering reads beyond them.
        EXPECT_EQ(calls, (std::vector<std::pair<bool, double>>{{true, 1100 * 41}, {false, 1100 * 79}}));
        const Bitmap picture = gpu.readOffscreen();
        for (int y = 95; y < 225; ++y) {
            const Color want = y < 100 || y >= 220 ? kBlue : y < 140 ? Color{0, 60, 135, 255} : kRed;
            for (const int x : {15, 20, 500, 1119, 1120}) {
                const Color& got = picture.at(x, y);
                const Color expected = x < 20 || x >= 1120 ? kBlue : want;
                EXPECT_TRUE(std::abs(got.r - expected.r) <= 1 && std::abs(got.g - expected.g) <= 1 &&
                            std::abs(got.b - expected.b) <= 1)
                    << "at " << x << ", " << y;
            }
        }
    }
}

TEST(Gpu, AFrameIsHandedToTheDriverOnceItsFirstCallsCoverTheScreenUnlessTheLastDoes) {
    constexpr Size kScreen{400, 300};
    // Too wide for a sheet, each picture has a texture and so a draw call of its own; translucent, none hides another.
    const auto picture = [] {
        const Bitmap bitmap = Bitmap::filled({1100, 8}, {128, 0, 0, 128});
        return Sprite{.texture = std::make_shared<const Texture>(Texture{[bitmap] { return bitmap; }}),
                      .size = bitmap.size.toSize()};
    };
    const Rect screen = Rect::at({}, kScreen);
    const Rect half{0, 0, 400, 150};
    const Rect small{10, 10, 40, 40};
    // Where each picture is drawn, and the calls after which the frame is handed over.
    const std::vector<std::pair<std::vector<Rect>, std::vector<bool>>> cases{
        {{screen, small}, {true, false}},
        {{half, {0, 150, 400, 150}, small}, {false, true, false}},
        {{small, half, small}, {false, false, false}},
        // Once is enough.
        {{screen, screen, small}, {true, false, false}},
        {{screen}, {false}},
        // Only what lies on the screen counts.
        {{{-1200, 0, 1400, 300}, small}, {false, false}},
    };
    Gpu& gpu = offscreenGpu();
    for (const auto& [places, handedOver] : cases) {
        Renderer renderer(kScreen, {400, 300});
        for (const Rect& place : places) {
            renderer.drawSprite(picture(), place.size(), Matrix::translation(place.origin()));
        }
        gpu.drawOffscreen(renderer.list());
        gpu.keepBreakdown(true);
        gpu.drawOffscreen(renderer.list());
        gpu.keepBreakdown(false);
        std::vector<bool> calls;
        for (const DrawCallFigures& call : gpu.breakdown()) calls.push_back(call.handedOver);
        EXPECT_EQ(calls, handedOver) << places.size() << " pictures, the first at " << places.front().x;
    }
}

TEST(TextureStore, GathersOntoOneSheetWhatAFrameDrawsFromSeveral) {
    offscreenGpu();
    TextureStore store([](const DrawList&, const GlTexture&) {});
    const auto textureOf = [](PixelSize size) {
        const Bitmap bitmap = Bitmap::filled(size, kRed);
        return std::make_shared<const Texture>(Texture{[bitmap] { return bitmap; }});
    };
    const auto small = textureOf({4, 4});
    const auto other = textureOf({20, 20});
    store.place(small);
    // The most a sheet takes, till the first is full and the second begun.
    std::vector<std::shared_ptr<const Texture>> large(16, nullptr);
    std::ranges::generate(large, [&] { return textureOf({1000, 250}); });
    for (const auto& texture : large) {
        store.place(texture);
    }
    store.endFrame();

    const auto sheets = [&] { return std::pair{store.place(small).texture, store.place(other).texture}; };
    const auto [first, second] = sheets();
    EXPECT_NE(first, second);
    store.endFrame();
    const auto [gathered, together] = sheets();
    EXPECT_EQ(gathered, together);
}

TEST(TextureStore, ANewScreenGathersItsSheetsWithoutWaitingOutThePauseOfTheLastOne) {
    const auto textureOf = [](PixelSize size) {
        const Bitmap bitmap = Bitmap::filled(size, kRed);
        return std::make_shared<const Texture>(Texture{[bitmap] { return bitmap; }});
    };
    for (const bool newScreen : {false, true}) {
        offscreenGpu();
        TextureStore store([](const DrawList&, const GlTexture&) {});
        const auto small = textureOf({4, 4});
        const auto other = textureOf({20, 20});
        std::vector<std::shared_ptr<const Texture>> large(16, nullptr);
        std::ranges::generate(large, [&] { return textureOf({1000, 250}); });
        // The first sheet full and the second begun.
        const auto fill = [&](bool withOther) {
            store.place(small);
            if (withOther) {
                store.place(other);
            }
            for (const auto& texture : large) {
                store.place(texture);
            }
            store.endFrame();
        };
        // A first gathering, which makes the next one wait.
        fill(false);
        ASSERT_NE(store.place(small).texture, store.place(other).texture);
        store.endFrame();
        fill(true);
        ASSERT_EQ(store.place(small).texture, store.place(other).texture);
        const auto late = textureOf({30, 30});
        const auto sheets = [&] { return std::pair{store.place(small).texture, store.place(late).texture}; };
        const auto [first, second] = sheets();
        ASSERT_NE(first, second);
        if (newScreen) {
            Texture::releaseUndrawn();
        }
        store.endFrame();
        sheets();
        store.endFrame();
        const auto [gathered, together] = sheets();
        EXPECT_EQ(gathered == together, newScreen);
    }
}

TEST(TextureStore, APageScannedWhereItWasReadIsNotScannedAgain) {
    offscreenGpu();
    // Too large for a sheet, and clear: a scan that says otherwise shows which one the store believes.
    const Bitmap clear = Bitmap::filled({1200, 300}, kClear);
    for (const bool scanned : {false, true}) {
        TextureStore store([](const DrawList&, const GlTexture&) {});
        const auto page = std::make_shared<const Texture>(Texture{
            .load = [clear] { return clear; },
            .loadScanned =
                [clear, scanned] {
                    return ScannedBitmap{clear, scanned ? std::optional(PixelScan{.opaque = true}) : std::nullopt};
                }});
        EXPECT_EQ(store.place(page).opaque, scanned);
        store.endFrame();
        EXPECT_EQ(store.lastWork().uploaded, 1);
        EXPECT_EQ(store.lastWork().scans.count() > 0, !scanned);
    }
}

/// Sixteen of these fill a sheet.
std::shared_ptr<const Texture> quarterRow(Color color = kRed) {
    const Bitmap bitmap = Bitmap::filled({1000, 250}, color);
    return std::make_shared<const Texture>(Texture{[bitmap] { return bitmap; }});
}

constexpr std::size_t kSheetBytes = std::size_t{2048} * 2048 * sizeof(Color);

TEST(TextureStore, AFrameThatFillsTheSheetsMakesNoneAndTheNextPlacesItOnTheRenewedOnes) {
    offscreenGpu();
    TextureStore store([](const DrawList&, const GlTexture&) {});
    std::vector<std::shared_ptr<const Texture>> shown(32, nullptr);
    std::ranges::generate(shown, [] { return quarterRow(); });
    for (const auto& texture : shown) {
        store.place(texture);
    }
    store.endFrame();
    EXPECT_EQ(store.place(shown.front()).texture->size(), (PixelSize{2048, 2048}));

    // A part of a page would be copied onto a sheet, and a small picture placed on one, but both are full.
    const Bitmap pageBitmap = Bitmap::filled({1200, 300}, kGreen);
    const auto page = std::make_shared<const Texture>(Texture{[pageBitmap] { return pageBitmap; }});
    const auto late = quarterRow(kBlue);
    const std::size_t before = GlTexture::totalBytes();
    {
        const Placement pagePart = store.place(page, {0.1F, 0.1F, 0.1F, 0.1F});
        const Placement small = store.place(late);
        EXPECT_LT(GlTexture::totalBytes() - before, kSheetBytes) << "no sheet is made";
        EXPECT_EQ(pagePart.texture, store.place(page).texture) << "the part is drawn from its page";
        EXPECT_EQ(small.texture->size(), (PixelSize{1000, 250}));
        EXPECT_EQ(small.region, (Rect{0, 0, 1, 1}));
        EXPECT_TRUE(store.keepsWhole(late));
    }
    store.endFrame();
    EXPECT_TRUE(store.lastWork().renewed);

    const Placement renewed = store.place(late);
    const Placement renewedPart = store.place(page, {0.1F, 0.1F, 0.1F, 0.1F});
    EXPECT_EQ(renewed.texture->size(), (PixelSize{2048, 2048}));
    EXPECT_EQ(renewedPart.texture, renewed.texture);
    store.endFrame();
    EXPECT_GT(store.lastWork().renewals.count(), 0);
    EXPECT_LE(GlTexture::totalBytes(), before + pageBitmap.pixels.size() * sizeof(Color)) << "the spares were filled";
}

/// A store whose frames show twelve quarter rows, three quarters of a sheet, and then any that a test adds.
struct ShownRows {
    void draw() {
        for (const auto& texture : shown) {
            store.place(texture);
        }
    }

    Gpu& gpu = offscreenGpu();
    TextureStore store{[](const DrawList&, const GlTexture&) {}};
    std::vector<std::shared_ptr<const Texture>> shown = [] {
        std::vector<std::shared_ptr<const Texture>> rows(12, nullptr);
        std::ranges::generate(rows, [] { return quarterRow(); });
        return rows;
    }();
};

TEST(TextureStore, AQuietFrameMakesTheSpareSheetThatANearlyFullOneWillWant) {
    ShownRows rows;
    TextureStore& store = rows.store;
    auto& shown = rows.shown;
    const auto drawShown = [&rows] { rows.draw(); };
    // Three quarters of the sheet fill in a busy frame, which makes no spare.
    drawShown();
    std::size_t held = GlTexture::totalBytes();
    store.endFrame();
    EXPECT_EQ(GlTexture::totalBytes(), held);
    EXPECT_EQ(store.lastWork().ahead.count(), 0);

    drawShown();
    store.endFrame();
    EXPECT_EQ(GlTexture::totalBytes(), held + kSheetBytes);
    EXPECT_GT(store.lastWork().ahead.count(), 0);
    EXPECT_EQ(store.lastWork().ahead, store.lastWork().renewals);

    // The frame that fills the sheet and begins the next takes the spare.
    held = GlTexture::totalBytes();
    for (int more = 0; more < 6; ++more) {
        shown.push_back(quarterRow());
    }
    drawShown();
    EXPECT_NE(store.place(shown.back()).texture, store.place(shown.front()).texture);
    EXPECT_EQ(GlTexture::totalBytes(), held);
    store.endFrame();
    EXPECT_EQ(store.lastWork().renewals.count(), 0);
    EXPECT_EQ(store.lastWork().ahead.count(), 0) << "both sheets are in use: there is room for no more";
}

TEST(TextureStore, AMakerMakesTheSpareSheetOnItsThreadForTheFrameThatWantsIt) {
    ShownRows rows;
    TextureStore& store = rows.store;
    auto& shown = rows.shown;
    const auto drawShown = [&rows] { rows.draw(); };
    auto owned = std::make_unique<SheetMaker>(shareOffscreenContext(), TextureStore::kSheetSize);
    SheetMaker& maker = *owned;
    store.makeSheetsWith(std::move(owned));
    // Three quarters of the sheet fill, in a frame however busy: the spare is ordered, and this thread makes none.
    drawShown();
    std::size_t held = GlTexture::totalBytes();
    store.endFrame();
    EXPECT_EQ(GlTexture::totalBytes(), held);
    EXPECT_EQ(store.lastWork().ahead.count(), 0);
    maker.wait();
    drawShown();
    store.endFrame();
    EXPECT_EQ(GlTexture::totalBytes(), held + kSheetBytes) << "the next frame takes what was made";
    EXPECT_EQ(store.lastWork().renewals.count(), 0);

    // The frame that fills the sheet begins the next on the spare, and what is placed there shows.
    for (int more = 0; more < 6; ++more) {
        shown.push_back(quarterRow(kBlue));
    }
    held = GlTexture::totalBytes();
    drawShown();
    const Placement last = store.place(shown.back());
    EXPECT_NE(last.texture, store.place(shown.front()).texture);
    EXPECT_EQ(GlTexture::totalBytes(), held);
    store.endFrame();
    EXPECT_EQ(store.lastWork().renewals.count(), 0);
    const Bitmap texel = last.texture->read(static_cast<int>(last.region.x * 2048) + 10,
                                            static_cast<int>(last.region.y * 2048) + 10, {1, 1});
    EXPECT_EQ(texel.pixels.front(), kBlue);
}

/// A picture of one colour that counts how often its pixels are read.
struct CountedPicture {
    explicit CountedPicture(PixelSize size, Color color)
        : texture(std::make_shared<const Texture>(Texture{[reads = reads, bitmap = Bitmap::filled(size, color)] {
              ++*reads;
              return bitmap;
          }})) {}

    std::shared_ptr<int> reads = std::make_shared<int>(0);
    std::shared_ptr<const Texture> texture;
};

/// The texel that a placement shows at its picture's texel (x, y), one beyond its edges included.
Color texelOf(const Placement& placement, int x, int y) {
    const PixelSize size = placement.texture->size();
    return placement.texture
        ->read(static_cast<int>(std::lround(placement.region.x * static_cast<float>(size.width))) + x,
               static_cast<int>(std::lround(placement.region.y * static_cast<float>(size.height))) + y, {1, 1})
        .pixels.front();
}

TEST(TextureStore, RenewedSheetsAreFilledWithCopiesOfWhatTheOldOnesHeldReadingNothingAgain) {
    offscreenGpu();
    TextureStore store([](const DrawList&, const GlTexture&) {});
    std::vector<CountedPicture> small;
    for (int index = 0; index < 20; ++index) {
        small.emplace_back(PixelSize{16 + index, 12}, Color{static_cast<std::uint8_t>(index * 12), 90, 200});
    }
    Bitmap pageBitmap = Bitmap::filled({1200, 300}, {});
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 1200; ++x)
            pageBitmap.at(x, y) = {static_cast<std::uint8_t>(x / 5), static_cast<std::uint8_t>(y), 7};
    }
    const auto page = std::make_shared<const Texture>(Texture{[pageBitmap] { return pageBitmap; }});
    const Rect part{0.5F, 0.5F, 0.01F, 0.04F};
    // Two sheets' worth of rows, and one more, which finds no room: the sheets are renewed once the frame ends.
    std::vector<CountedPicture> rows;
    for (int index = 0; index < 33; ++index) rows.emplace_back(PixelSize{1000, 250}, kWhite);
    const auto drawShown = [&] {
        for (const CountedPicture& picture : small) store.place(picture.texture);
        return store.place(page, part);
    };
    drawShown();
    for (const CountedPicture& row : rows) store.place(row.texture);
    const Placement overflow = store.place(rows.back().texture);
    EXPECT_EQ(overflow.texture->size(), (PixelSize{1000, 250}));
    store.endFrame();
    ASSERT_TRUE(store.lastWork().renewed);

    // The next frame draws the small pictures, the part of the page and the row that had no room.
    const Placement copied = drawShown();
    const Placement moved = store.place(rows.back().texture);
    store.endFrame();
    EXPECT_EQ(store.lastWork().uploaded, 0);
    EXPECT_EQ(store.lastWork().moved, static_cast<int>(small.size()) + 1);
    for (const CountedPicture& picture : small) EXPECT_EQ(*picture.reads, 1) << "read once, before the renewal";
    EXPECT_EQ(*rows.back().reads, 1);
    EXPECT_EQ(moved.texture->size(), (PixelSize{2048, 2048})) << "on a sheet now";
    EXPECT_EQ(copied.texture, moved.texture);
    // The copies show what the pictures do, edges repeated around them as filtering reads them.
    for (std::size_t index = 0; index < small.size(); ++index) {
        const Placement placed = store.place(small[index].texture);
        ASSERT_EQ(placed.texture, moved.texture);
        const Color color{static_cast<std::uint8_t>(index * 12), 90, 200};
        const int width = 16 + static_cast<int>(index);
        for (const auto& [x, y] : {std::pair{0, 0}, {width - 1, 11}, {-1, -1}, {width, 12}}) {
            EXPECT_EQ(texelOf(placed, x, y), color) << "picture " << index << " at " << x << ", " << y;
        }
    }
    EXPECT_EQ(texelOf(moved, -1, 5), kWhite);
    const Vec2 inPage = copied.map({0.505F, 0.52F});
    const Bitmap pageTexel =
        copied.texture->read(static_cast<int>(inPage.x * 2048), static_cast<int>(inPage.y * 2048), {1, 1});
    EXPECT_EQ(pageTexel.pixels.front(), pageBitmap.at(606, 156));
    store.endFrame();

    // What the frame that filled the renewed sheets did not draw was let go of, and is read again.
    store.place(rows.front().texture);
    store.endFrame();
    EXPECT_EQ(*rows.front().reads, 2);
}

TEST(TextureStore, ARenewalWaitsForTheMakersSheetAndKeepsTheOldestAsTheSpare) {
    ShownRows rows;
    TextureStore& store = rows.store;
    auto owned = std::make_unique<SheetMaker>(shareOffscreenContext(), TextureStore::kSheetSize);
    SheetMaker& maker = *owned;
    store.makeSheetsWith(std::move(owned));
    const auto drawShown = [&rows] { rows.draw(); };
    // Three quarters of the first sheet, then the spare made meanwhile, which becomes the second as it fills.
    drawShown();
    store.endFrame();
    maker.wait();
    drawShown();
    store.endFrame();
    const auto first = store.place(rows.shown.front()).texture;
    for (int more = 0; more < 21; ++more) rows.shown.push_back(quarterRow(kBlue));
    drawShown();
    const Placement late = store.place(rows.shown.back());
    EXPECT_NE(late.texture, first);
    EXPECT_EQ(late.texture->size(), (PixelSize{1000, 250})) << "both sheets are full";
    store.endFrame();
    EXPECT_FALSE(store.lastWork().renewed) << "no sheet is at hand to fill, and the maker was asked for one";

    // Until it is made the frames draw from the sheets as they were; then they are renewed.
    maker.wait();
    const std::size_t held = GlTexture::totalBytes() + SheetMaker::readyBytes();
    EXPECT_EQ(store.place(rows.shown.front()).texture, first);
    store.endFrame();
    EXPECT_TRUE(store.lastWork().renewed);
    const Placement refilled = store.place(rows.shown.front());
    EXPECT_NE(refilled.texture, first);
    store.endFrame();
    EXPECT_EQ(store.lastWork().moved, 1);
    EXPECT_LT(GlTexture::totalBytes() + SheetMaker::readyBytes(), held) << "no sheet was made meanwhile";

    // Of the old sheets, the first one made is the spare that the next sheet wanted is.
    rows.shown.resize(16);
    drawShown();
    store.endFrame();
    const auto spare = [&] {
        for (int more = 0; more < 4; ++more) rows.shown.push_back(quarterRow());
        drawShown();
        return store.place(rows.shown.back()).texture;
    }();
    EXPECT_EQ(spare, first);
}

TEST(TextureStore, AWindowGathersOnTheSpareWhatAFrameDrawsOnceItsSheetIsFullRatherThanBeginAnother) {
    offscreenGpu();
    TextureStore store([](const DrawList&, const GlTexture&) {});
    auto owned = std::make_unique<SheetMaker>(shareOffscreenContext(), TextureStore::kSheetSize);
    SheetMaker& maker = *owned;
    store.makeSheetsWith(std::move(owned));
    // A full sheet, and the spare that the maker made once it was three quarters full.
    std::vector<std::shared_ptr<const Texture>> rows(16, nullptr);
    std::ranges::generate(rows, [] { return quarterRow(); });
    for (int frame = 0; frame < 2; ++frame) {
        for (const auto& row : rows) store.place(row);
        store.endFrame();
        maker.wait();
    }
    const std::size_t held = GlTexture::totalBytes() + SheetMaker::readyBytes();

    // A frame that draws little, a new picture among it, finds the sheet full.
    const CountedPicture small({16, 16}, kBlue);
    store.place(rows.front());
    EXPECT_EQ(store.place(small.texture).texture->size(), (PixelSize{16, 16})) << "drawn from a texture of its own";
    store.endFrame();
    EXPECT_TRUE(store.lastWork().renewed);
    const Placement gathered = store.place(small.texture);
    EXPECT_EQ(gathered.texture, store.place(rows.front()).texture);
    EXPECT_EQ(texelOf(gathered, 8, 8), kBlue);
    store.endFrame();
    EXPECT_EQ(store.lastWork().uploaded, 0);
    EXPECT_EQ(GlTexture::totalBytes() + SheetMaker::readyBytes(), held) << "no sheet was made";
    EXPECT_FALSE(maker.making());
}

TEST(TextureStore, LetsGoOfWhatTheFrameAfterAReleaseDoesNotDrawAndSaysSo) {
    offscreenGpu();
    TextureStore store([](const DrawList&, const GlTexture&) {});
    std::map<const Texture*, int> drops;
    const auto textureOf = [&](PixelSize size) {
        const Bitmap bitmap = Bitmap::filled(size, kRed);
        auto texture = std::make_shared<Texture>(Texture{[bitmap] { return bitmap; }});
        texture->dropped = [&drops, key = texture.get()] { ++drops[key]; };
        return std::shared_ptr<const Texture>(texture);
    };
    // A page of its own, a picture on a sheet and a part of the page copied onto a sheet.
    const auto shown = textureOf({1200, 300});
    const auto left = textureOf({1200, 300});
    const auto small = textureOf({16, 16});
    const auto drawBoth = [&] {
        store.place(shown);
        store.place(left, {0.1F, 0.1F, 0.1F, 0.1F});
        store.place(small);
        store.endFrame();
    };
    drawBoth();
    const std::size_t held = store.textureCount();
    drawBoth();
    EXPECT_EQ(store.textureCount(), held) << "nothing goes unasked";
    EXPECT_TRUE(drops.empty());

    Texture::releaseUndrawn();
    store.place(shown);
    store.place(small);
    store.endFrame();
    EXPECT_EQ(store.textureCount(), held - 1);
    EXPECT_EQ(drops, (std::map<const Texture*, int>{{left.get(), 1}}));

    // It is placed again from its pixels, and the release was for one frame only.
    store.place(left);
    store.endFrame();
    store.place(shown);
    store.endFrame();
    EXPECT_EQ(store.textureCount(), held);
    EXPECT_EQ(drops.size(), 1U);
}

} // namespace
} // namespace mj
