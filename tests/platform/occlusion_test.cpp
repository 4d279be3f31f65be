/*
 * Draw lists are recorded with a Renderer and passed through hideCovered, which writes a reduced
 * list when quads beneath opaque ones can be dropped or cut, or when flat layers can be merged.
 * The first tests supply simple facts about pictures and inspect the vertices that remain. Others
 * compare rendered pixels with the same scene drawn whole, or add up the pixels that the offscreen
 * Gpu reports as painted. That Gpu is shared between tests, so its breakdown is switched on only
 * around the render being measured.
 */
#include "platform/gl/occlusion.h"

#include "platform/bitmap.h"
#include "platform/gl/gpu.h"
#include "platform/offscreen.h"
#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace mj {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Size kSurface{100, 100};

/// As the texture store answers for plain colour; pictures are taken to be wholly opaque.
std::vector<Edges> allOpaque(const Texture* /*texture*/, const Rect& part) {
    // Rect holds a corner and a size, Edges the four sides: the Rect {20, 20, 60, 60} becomes the
    // Edges {20, 20, 80, 80}.
    return {{part.x, part.y, part.right(), part.bottom()}};
}

/// The boxes of the quads of one colour in a list.
std::vector<Edges> quadsOf(const DrawList& list, Color color) {
    std::vector<Edges> boxes;
    // A quad is six vertices, with opposite corners first and last. The minima and maxima below
    // put the sides in order even when a quad is mirrored.
    for (std::size_t first = 0; first + 6 <= list.vertices.size(); first += 6) {
        const Vertex& topLeft = list.vertices[first];
        const Vertex& bottomRight = list.vertices[first + 5];
        if (topLeft.color == color) {
            boxes.push_back({std::min(topLeft.position.x, bottomRight.position.x),
                             std::min(topLeft.position.y, bottomRight.position.y),
                             std::max(topLeft.position.x, bottomRight.position.x),
                             std::max(topLeft.position.y, bottomRight.position.y)});
        }
    }
    return boxes;
}

/// A picture whose every texel differs, so that a texel read from the wrong place shows.
Sprite gradient(Filter filter) {
    Bitmap bitmap = Bitmap::filled({64, 48}, {});
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The largest values are 63 * 4 = 252 and 47 * 5 = 235, so nothing wraps and no two
            // texels are alike. Alpha is 255 throughout, which makes allOpaque true of this
            // picture.
            bitmap.at(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5), 200, 255};
        }
    }
    // The texture's function holds its own copy of the bitmap, so it can still supply the pixels
    // after this function has returned.
    return {.texture = std::make_shared<const Texture>(Texture{[bitmap] { return bitmap; }}),
            .size = bitmap.size.toSize(),
            .filter = filter};
}

TEST(Occlusion, AQuadBeneathAnOpaqueOneIsLeftOutOrCutAndBeneathAnyOtherKept) {
    const Rect beneath{20, 20, 60, 60};
    // Doubled in size about the centre, the turned quad still covers the whole red square. The
    // square is therefore kept because of the turn, not because a corner of it shows.
    const Matrix turn = Matrix::rotation(10, {50, 50}) * Matrix::scaling(2, 2, {50, 50});
    struct Case {
        const char* name;
        std::function<void(Renderer&)> above;
        // What must remain of the red quad: nothing if it is hidden, `whole` if it is untouched,
        // otherwise the pieces in the order they are drawn.
        std::vector<Edges> left;
    };
    const Edges whole{20, 20, 80, 80};
    const std::vector<Case> cases{
        {"opaque",
         [](Renderer& r) {
             r.fillRect({0, 0, 100, 100}, {}, {.tint = Tint::of(kGreen)});
         },
         {}},
        {"opaque, off the screen in part",
         [](Renderer& r) {
             // Reaches from -50 to 150 across and from 10 to 90 down, so the parts beyond the
             // screen must not stop it from hiding the square.
             r.fillRect({-50, 10, 200, 80}, {}, {});
         },
         {}},
        {"translucent",
         [](Renderer& r) {
             // Even an alpha of 0.99 lets a little of the red through.
             r.fillRect({0, 0, 100, 100}, {}, {.tint = {0, 1, 0, 0.99F}});
         },
         {whole}},
        {"turned",
         [&](Renderer& r) {
             r.fillRect({0, 0, 100, 100}, turn, {});
         },
         {whole}},
        {"masked",
         [](Renderer& r) {
             // The mask covers the whole surface and would let every pixel pass, yet a quad drawn
             // under a mask is not counted as a hider.
             r.pushMask([&] { r.fillRect({0, 0, 100, 100}, {}, {}); });
             r.fillRect({0, 0, 100, 100}, {}, {});
             r.popMask();
         },
         {whole}},
        {"clipped by a turned clip",
         [](Renderer& r) {
             // Turned by one degree, the clip still contains the red square, but its slanted sides
             // are enough to rule the quad out as a hider.
             r.pushClip({0, 0, 100, 100}, Matrix::rotation(1, {50, 50}));
             r.fillRect({0, 0, 100, 100}, {}, {});
             r.popClip();
         },
         {whole}},
        {"added",
         [](Renderer& r) {
             // Adding keeps the colour beneath in the result, so full alpha hides nothing here.
             r.fillRect({0, 0, 100, 100}, {}, {.blend = {kBlendSrcSrcAlpha, kBlendDstOne}});
         },
         {whole}},
        {"small",
         [](Renderer& r) {
             // Covers only 30 to 70 each way. What shows is a ring, which neither one box nor two
             // bands can make up, so the quad stays in one piece.
             r.fillRect({30, 30, 40, 40}, {}, {});
         },
         {whole}},
        {"across its left half",
         [](Renderer& r) {
             // An upright clip does not rule a hider out but trims it. The remaining piece must
             // start at exactly 50.5, not at a rounded pixel.
             r.pushClip({0, 0, 50.5F, 100}, {});
             r.fillRect({0, 0, 100, 100}, {}, {});
             r.popClip();
         },
         {{50.5F, 20, 80, 80}}},
        {"across its middle",
         [](Renderer& r) {
             // Spans 30 to 75 from top to bottom, which leaves one band above and one below.
             r.fillRect({0, 30, 100, 45}, {}, {});
         },
         {{20, 20, 80, 30}, {20, 75, 80, 80}}},
        {"over a corner",
         [](Renderer& r) {
             // Hides 20 to 60 both ways and would leave an L, so no cut is made.
             r.fillRect({0, 0, 60, 60}, {}, {});
         },
         {whole}},
    };
    for (const Case& test : cases) {
        Renderer renderer(kSurface, {100, 100});
        renderer.fillRect(beneath, {}, {.tint = Tint::of(kRed)});
        test.above(renderer);
        DrawList shown;
        // A false result means that the renderer's own list is the one to draw; `shown` is read
        // only after a true one.
        const bool changed = hideCovered(renderer.list(), {.opaqueParts = allOpaque}, shown);
        EXPECT_EQ(changed, test.left != std::vector{whole}) << test.name;
        EXPECT_EQ(quadsOf(changed ? shown : renderer.list(), kRed), test.left) << test.name;
    }
}

// Red reaches from 20 to 80, across the line at 45 where blue is cut. Neither green nor the rest
// of blue covers it alone, so it vanishes only if blue counts at its full size or if cuts by both
// add up.
TEST(Occlusion, AQuadThatIsCutStillHidesWhatLiesBeneathIt) {
    Renderer renderer(kSurface, {100, 100});
    renderer.fillRect({20, 20, 60, 60}, {}, {.tint = Tint::of(kRed)});
    renderer.fillRect({0, 0, 100, 100}, {}, {.tint = Tint::of(kBlue)});
    renderer.fillRect({0, 0, 100, 45}, {}, {.tint = Tint::of(kGreen)});
    DrawList shown;
    ASSERT_TRUE(hideCovered(renderer.list(), {.opaqueParts = allOpaque}, shown));
    EXPECT_TRUE(quadsOf(shown, kRed).empty());
    EXPECT_EQ(quadsOf(shown, kBlue), (std::vector<Edges>{{0, 45, 100, 100}}));
}

/// Plain colour is flat; so is any picture here.
std::optional<Color> flatWhite(const Texture* /*texture*/, const Rect& /*part*/) {
    return kWhite;
}

TEST(Occlusion, FlatLayersRightOneOverTheOtherAreDrawnAsOne) {
    constexpr Size kLarge{300, 300};
    // Neither layer is opaque, so covering alone removes nothing. Together they let 0.4 * 0.25 =
    // 0.1 of the background through, which a single layer of alpha 0.9 can do as well.
    constexpr Tint kShade{0.02F, 0.05F, 0.07F, 0.6F};
    constexpr Tint kDeeper{0.02F, 0.05F, 0.07F, 0.75F};
    const Rect screen = Rect::at({}, kLarge);
    struct Case {
        const char* name;
        std::function<void(Renderer&)> layers;
        std::size_t quadsLeft;
    };
    const std::vector<Case> cases{
        {"two",
         [&](Renderer& r) {
             r.fillRect(screen, {}, {.tint = kShade});
             r.fillRect(screen, {}, {.tint = kDeeper});
         },
         1},
        {"three",
         [&](Renderer& r) {
             for (int layer = 0; layer < 3; ++layer) r.fillRect(screen, {}, {.tint = kShade});
         },
         1},
        {"on other boxes",
         [&](Renderer& r) {
             r.fillRect(screen, {}, {.tint = kShade});
             // One row shorter than the layer beneath: a single merged quad would be wrong in the
             // last row.
             r.fillRect({0, 0, 300, 299}, {}, {.tint = kDeeper});
         },
         2},
        {"with something between",
         [&](Renderer& r) {
             r.fillRect(screen, {}, {.tint = kShade});
             // This quad is tinted by the upper layer but not by the lower one, and a merged layer
             // could lie only above or below it, so all three must stay.
             r.fillRect({10, 10, 5, 5}, {}, {.tint = Tint::of(kRed)});
             r.fillRect(screen, {}, {.tint = kDeeper});
         },
         3},
        {"added",
         [&](Renderer& r) {
             r.fillRect(screen, {}, {.tint = kShade});
             // Added light does not combine with an ordinary translucent layer into one blend.
             r.fillRect(screen, {}, {.tint = kDeeper, .blend = {kBlendSrcSrcAlpha, kBlendDstOne}});
         },
         2},
        {"gray",
         [&](Renderer& r) {
             r.fillRect(screen, {}, {.tint = kShade});
             r.fillRect(screen, {}, {.tint = kDeeper, .gray = true});
         },
         2},
        {"small",
         [&](Renderer& r) {
             // The same pair as in the first case, only smaller. For square layers, merging must
             // therefore begin somewhere above 200 and at or below 300 a side.
             r.fillRect({0, 0, 200, 200}, {}, {.tint = kShade});
             r.fillRect({0, 0, 200, 200}, {}, {.tint = kDeeper});
         },
         2},
    };
    for (const Case& test : cases) {
        Renderer renderer(kLarge, {300, 300});
        test.layers(renderer);
        DrawList shown;
        const bool changed = hideCovered(renderer.list(), {.opaqueParts = allOpaque, .flatColour = flatWhite}, shown);
        const DrawList& drawn = changed ? shown : renderer.list();
        // All quads are counted whatever their colour, since a merged layer has a colour of its
        // own.
        EXPECT_EQ(drawn.vertices.size() / 6, test.quadsLeft) << test.name;
    }
}

TEST(Occlusion, WhatIsWrittenToTheStencilStays) {
    Renderer renderer(kSurface, {100, 100});
    renderer.fillRect({10, 10, 80, 80}, {}, {.tint = Tint::of(kBlue)});
    // Inside pushMask the quad shapes the stencil instead of painting red. Green covers it
    // completely, so it would be dropped if it were treated like a painted quad.
    renderer.pushMask([&] { renderer.fillRect({10, 10, 80, 80}, {}, {.tint = Tint::of(kRed)}); });
    renderer.popMask();
    renderer.fillRect({0, 0, 100, 100}, {}, {.tint = Tint::of(kGreen)});
    DrawList shown;
    ASSERT_TRUE(hideCovered(renderer.list(), {.opaqueParts = allOpaque}, shown));
    EXPECT_TRUE(quadsOf(shown, kBlue).empty());
    // The mask's shape and its removal stay, or the count of masks over each pixel would change.
    EXPECT_EQ(shown.vertices.size(), renderer.list().vertices.size() - 6);
}

TEST(Occlusion, APictureHidesOnlyWhereFilteringReadsOpaqueTexels) {
    // An opaque rim of 16 texels, one faint texel in it, and a clear middle, which meet opaque blocks edge to edge.
    constexpr int kSide = 200;
    Bitmap frame = Bitmap::filled({kSide, kSide}, {});
    // The distance to the nearest side decides: texel (15, 100) belongs to the rim and (16, 100)
    // does not.
    const auto inRim = [](int x, int y) { return std::min({x, y, kSide - 1 - x, kSide - 1 - y}) < 16; };
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (inRim(x, y)) frame.at(x, y) = kRed;
        }
    }
    // Lies in the top rim, where an alpha of 250 must keep the area around it from hiding
    // anything.
    frame.at(96, 3) = {0, 0, 0, 250};
    const auto opaque = [&](int x, int y) {
        // Positions outside the picture read its border texel, as clamped sampling does: at x =
        // 200 the right neighbour would be texel 200, and 199 is read instead.
        return frame.at(std::clamp(x, 0, kSide - 1), std::clamp(y, 0, kSide - 1)).a == 255;
    };
    // Starts at 0.08 * 200 = 16 texels, just past the left rim, so only the top, right and bottom
    // of the rim can contribute.
    const Rect part{0.08F, 0, 0.92F, 1};
    const std::vector<Edges> parts = Coverage(frame).opaque(part);
    ASSERT_FALSE(parts.empty());
    double area = 0;
    for (const Edges& found : parts) {
        // Coverage answers in fractions of the picture; the checks below work in texels.
        const Edges texels{found.left * kSide, found.top * kSide, found.right * kSide, found.bottom * kSide};
        EXPECT_GE(texels.left, part.x * kSide);
        area += (texels.right - texels.left) * (texels.bottom - texels.top);
        // A filtered sample anywhere inside reads the two texels on either side of it along each axis.
        for (float y = texels.top; y <= texels.bottom; y += 0.25F) {
            for (float x = texels.left; x <= texels.right; x += 0.25F) {
                // Texel centres lie at halves, so a sample reads texel 96 from x = 95.5 up to
                // 97.5. A box must therefore keep half a texel away from the faint one, not merely
                // leave it out.
                const int left = static_cast<int>(std::floor(x - 0.5F));
                const int top = static_cast<int>(std::floor(y - 0.5F));
                ASSERT_TRUE(opaque(left, top) && opaque(left + 1, top) && opaque(left, top + 1) &&
                            opaque(left + 1, top + 1))
                    << x << ", " << y;
            }
        }
    }
    // Most of the rim within the part hides, less the blocks about the faint texel and along the inner edge.
    EXPECT_GT(area, 0.6 * (184 * 200 - 168 * 168));
    // One step below full alpha everywhere is enough for nothing to hide.
    EXPECT_TRUE(Coverage(Bitmap::filled({64, 64}, {0, 0, 0, 254})).opaque({0, 0, 1, 1}).empty());
}

/// A scene drawn into a texture, where nothing is left out, and then shown pixel for pixel.
Bitmap drawnWhole(Size size, const std::function<void(Renderer&)>& scene) {
    const PixelSize pixels{static_cast<int>(size.width), static_cast<int>(size.height)};
    Sprite painted = Renderer::renderToTexture(size, pixels, scene);
    // The texture has as many texels as the target has pixels, so nearest filtering copies each
    // one unchanged and the comparison sees no second blur.
    painted.filter = kFilterNearest;
    Renderer renderer(size, pixels);
    renderer.drawSprite(painted, size, {});
    return renderOffscreen(renderer.list());
}

TEST(Occlusion, CutsLeaveThePixelsAsTheyWere) {
    constexpr Size kScene{200, 150};
    for (const Filter filter : {kFilterLinear, kFilterNearest}) {
        const Sprite picture = gradient(filter);
        // Edges on pixel centres and between them, a mirrored picture, and quads off the screen in part.
        const auto scene = [&](Renderer& r) {
            r.fillRect({0, 0, 200, 150}, {}, {.tint = Tint::of(kBlue)});
            r.drawSprite(picture, {160.3F, 120}, Matrix::translation({20.3F, 5.5F}));
            // Mirrored about x = 220, the picture runs from -20 to 220 and passes both sides of
            // the screen, so a cut must also get reversed texture coordinates right.
            r.drawSprite(picture, {240, 50}, Matrix::translation({220, 95}) * Matrix::scaling(-1, 1));
            // Covers 40.5 to 70.75, across the middle of the first picture, which reaches from 5.5
            // to 125.5.
            r.fillRect({-10, 40.5F, 220, 30.25F}, {}, {.tint = Tint::of(kGreen)});
            r.fillRect({-5, 100, 80.5F, 60}, {}, {.tint = Tint::of(kRed)});
        };
        Renderer renderer(kScene, {200, 150});
        scene(renderer);
        DrawList shown;
        // On a grid the cuts move outwards beneath the hiders, or are not made.
        const bool onGrid = filter == kFilterNearest;
        const PictureFacts facts{
            .opaqueParts = allOpaque, .cutGrid = [onGrid](const Texture* texture) {
                // Plain colour arrives as a null texture and gets the default grid. With nearest
                // filtering the pictures get steps of an eighth of their size, which is 8 texels
                // across and 6 down.
                return std::optional(onGrid && texture ? CutGrid{{0.125F, 0.125F}, {1, 1}} : CutGrid{});
            }};
        ASSERT_TRUE(hideCovered(renderer.list(), facts, shown));
        // Each further band adds six vertices, so the list grows although fewer pixels are
        // painted. Without this check the comparison could pass with no picture cut at all.
        EXPECT_GT(shown.vertices.size(), renderer.list().vertices.size()) << "the pictures are cut in bands";
        const Bitmap cut = renderOffscreen(shown);
        const Bitmap whole = drawnWhole(kScene, scene);
        // The loop below indexes both bitmaps by the same position, so their sizes must agree
        // first.
        ASSERT_EQ(cut.size, whole.size);
        int differing = 0;
        for (std::size_t index = 0; index < cut.pixels.size(); ++index) {
            differing += cut.pixels[index] == whole.pixels[index] ? 0 : 1;
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(Occlusion, FlatLayersDrawnAsOneLookAsTheyDidButForRounding) {
    constexpr Size kLarge{300, 300};
    // An alpha of 153 out of 255 is 0.6, so this is a translucent layer that comes from a picture
    // and not from a plain fill.
    Bitmap flat = Bitmap::filled({8, 8}, {3, 7, 10, 153});
    const Sprite shade{.texture = std::make_shared<const Texture>(Texture{[flat] { return flat; }}), .size = {8, 8}};
    const Sprite picture = gradient(kFilterLinear);
    const auto scene = [&](Renderer& r) {
        r.drawSprite(picture, kLarge, {});
        r.drawSprite(shade, kLarge, {});
        r.fillRect(Rect::at({}, kLarge), {}, {.tint = {0.02F, 0.05F, 0.07F, 0.75F}});
    };
    Renderer renderer(kLarge, {300, 300});
    scene(renderer);
    Gpu& gpu = offscreenGpu();
    // Once to place the pictures, then as the frames after.
    renderOffscreen(renderer.list());
    // Only this render is recorded; the one before it, which places the pictures, stays out of the
    // figures.
    gpu.keepBreakdown(true);
    const Bitmap merged = renderOffscreen(renderer.list());
    gpu.keepBreakdown(false);
    double pixels = 0;
    for (const DrawCallFigures& call : gpu.breakdown()) pixels += call.pixels;
    // The picture and one merged layer make 180,000 pixels. Two separate layers would bring the
    // sum to 270,000.
    EXPECT_DOUBLE_EQ(pixels, 2 * 300 * 300);
    const Bitmap whole = drawnWhole(kLarge, scene);
    int most = 0;
    for (std::size_t index = 0; index < merged.pixels.size(); ++index) {
        for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
            most = std::max(most, std::abs(merged.pixels[index].*channel - whole.pixels[index].*channel));
        }
    }
    // Two layers are rounded one after the other and a merged one only once, so a channel may
    // differ by up to two steps of 255.
    EXPECT_LE(most, 2);
}

TEST(Occlusion, APictureOfAPageMovingBeneathAHiderIsCutOnItsGrid) {
    // Each part of a page that is drawn is copied onto a sheet: a cut that moved with the picture would make a copy a
    // frame.
    const Sprite part{.texture = std::make_shared<const Texture>(Texture{[] {
                          return Bitmap::filled({1200, 300}, kRed);
                      }}),
                      .region = {100.0F / 1200, 20.0F / 300, 400.0F / 1200, 200.0F / 300},
                      .size = {400, 200}};
    const PictureFacts facts{.opaqueParts = allOpaque, .cutGrid = [](const Texture*) {
                                 return std::optional(CutGrid{{32.0F / 1200, 32.0F / 300}, {0.5F, 0.8F}});
                             }};
    std::set<std::pair<float, float>> parts;
    int cut = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Renderer renderer({600, 400}, {600, 400});
        renderer.fillRect({0, 0, 1, 1}, {}, {});
        // Moves down 0.7 points a frame, from -90 to about 119, while the hider keeps to the top
        // 100 rows. The edge between them thus crosses the picture at a new place each time.
        renderer.drawSprite(part, {400, 200}, Matrix::translation({50, -90 + 0.7F * static_cast<float>(frame)}));
        renderer.fillRect({0, 0, 500, 100}, {}, {.tint = Tint::of(kGreen)});
        DrawList shown;
        if (!hideCovered(renderer.list(), facts, shown)) continue;
        const auto& vertices = shown.vertices;
        // The small fill is untinted like the picture, so colour alone does not tell them apart.
        // The picture's uv begins at 100/1200 and 20/300 and can never be zero.
        const auto picture = std::ranges::find_if(
            vertices, [](const Vertex& vertex) { return vertex.color == kWhite && vertex.uv != Vec2{}; });
        if (picture == vertices.end()) continue;
        ++cut;
        // The first and sixth vertices are opposite corners, so the pair holds the top and bottom
        // of the part that is drawn. The set keeps each different part once.
        parts.insert({picture->uv.y, (picture + 5)->uv.y});
    }
    EXPECT_GT(cut, 100);
    // About six steps of 32 texels fit into the 200 rows, so the many cut frames must share a few
    // parts. Cuts that followed the hider's edge exactly would give a different part nearly every
    // frame.
    EXPECT_LE(parts.size(), 12U);

    // A small one is left whole.
    Renderer renderer({600, 400}, {600, 400});
    // The hider covers its upper half, from 50 to 100, so a cut would be possible; it is the size
    // that prevents it.
    renderer.drawSprite(part, {200, 100}, Matrix::translation({50, 50}));
    renderer.fillRect({0, 0, 500, 100}, {}, {.tint = Tint::of(kGreen)});
    DrawList shown;
    EXPECT_FALSE(hideCovered(renderer.list(), facts, shown));
}

TEST(Occlusion, TheGpuLeavesOutWhatIsHidden) {
    Gpu& gpu = offscreenGpu();
    Renderer renderer(kSurface, {100, 100});
    renderer.fillRect({10, 10, 50, 50}, {}, {.tint = Tint::of(kRed)});
    renderer.drawSprite(gradient(kFilterLinear), {40, 40}, Matrix::translation({30, 30}));
    // Half transparent, it hides neither the red square nor the picture, but it is cut itself by
    // the green above it.
    renderer.fillRect({0, 0, 100, 100}, {}, {.tint = {0, 1, 0, 0.5F}});
    renderer.fillRect({20, 0, 80, 100}, {}, {.tint = Tint::of(kGreen)});
    gpu.keepBreakdown(true);
    renderOffscreen(renderer.list());
    gpu.keepBreakdown(false);
    double pixels = 0;
    for (const DrawCallFigures& call : gpu.breakdown()) pixels += call.pixels;
    // The red square and the translucent layer less what the green covers, and the green; the picture lies beneath it.
    EXPECT_DOUBLE_EQ(pixels, 10 * 50 + 20 * 100 + 80 * 100);
}

} // namespace
} // namespace mj
