#include "platform/bitmap.h"
#include "platform/gl/gpu.h"
#include "platform/offscreen.h"
#include "platform/renderer.h"
#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include <map>

namespace mj {
namespace {

constexpr Size kSurface{200, 200};

std::shared_ptr<const Texture> textureOf(Bitmap bitmap) {
    return std::make_shared<const Texture>(Texture{[bitmap = std::move(bitmap)] { return bitmap; }});
}

Sprite square(Color color, int side = 8) {
    return {.texture = textureOf(Bitmap::filled({side, side}, color)), .size = {8, 8}};
}

/// Too wide for a sheet, so that its parts are copied onto one and its quads cut to what shows: a clear band between
/// two coloured ones.
Sprite page() {
    Bitmap bitmap = Bitmap::filled({1200, 64}, {0, 0, 0, 0});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 1200; ++x) {
            if (y < 16 || y >= 48) bitmap.at(x, y) = {static_cast<std::uint8_t>(x % 256), 90, 40, 255};
        }
    }
    return {.texture = textureOf(std::move(bitmap)), .size = {1200, 64}};
}

/// What a frame of the changing scene shows; each frame changes something of it, and some change nothing.
struct Scene {
    Sprite background = page();
    Sprite opaquePage = {.texture = textureOf(Bitmap::filled({1100, 40}, {20, 120, 60, 255})), .size = {1100, 40}};
    std::vector<Sprite> tiles{square({200, 0, 0, 255}), square({0, 200, 0, 255}), square({0, 0, 200, 255}),
                              square({200, 200, 0, 255})};
    Sprite green = square({0, 255, 0, 255});
    Sprite blue = square({0, 0, 255, 255});
    Sprite late = square({90, 90, 90, 255}, 12);
    /// Painted from a picture of its own, which only the painting draws.
    Sprite painted = Renderer::renderToTexture({20, 20}, {20, 20}, [](Renderer& inner) {
        const Sprite page{.texture = textureOf(Bitmap::filled({1100, 20}, {200, 100, 0, 255})), .size = {1100, 20}};
        inner.drawSprite(page, {20, 20}, {});
    });
    /// Enough to fill the sheets, so that they are renewed.
    std::vector<Sprite> filling = [] {
        std::vector<Sprite> sprites;
        for (int index = 0; index < 40; ++index) {
            // Made as they are read, so that the test holds none of their pixels.
            sprites.push_back({.texture = std::make_shared<const Texture>(Texture{[] {
                                   return Bitmap::filled({1000, 250}, {255, 255, 255, 255});
                               }}),
                               .size = {1000, 250}});
        }
        return sprites;
    }();

    DrawList frame(int number) const {
        Renderer renderer{kSurface, {200, 200}};
        // Placed first once the sheets are renewed, so that what follows lands elsewhere on them.
        if (number >= 10) renderer.drawSprite(late, {12, 12}, Matrix::translation({150, 150}));
        Sprite band = background;
        band.region = {0.1F, 0, 0.3F, 1};
        renderer.drawSprite(band, {200, 60}, {});
        // Of the same page, so in the same run, and fading for a few frames.
        Sprite corner = background;
        corner.region = {0.8F, 0, 0.1F, 0.5F};
        const float fade = number >= 4 && number < 7 ? 1 - 0.2F * static_cast<float>(number - 3) : 1;
        renderer.drawSprite(corner, {40, 20}, Matrix::translation({150, 0}), {.tint = {1, 1, 1, fade}});
        const Blend additive{kBlendSrcOne, kBlendDstOne};
        renderer.drawSprite(opaquePage, {200, 20}, Matrix::translation({0, 60}),
                            {.blend = number >= 6 ? additive : Blend{}});
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            // The second one moves for a few frames; the last one is taken away and comes back.
            const float x = 10 + 20 * static_cast<float>(index) + (index == 1 ? std::clamp(number, 2, 4) * 3.0F : 0);
            if (index == 3 && (number == 7 || number == 8)) continue;
            renderer.drawSprite(tiles[index], {8, 8}, Matrix::translation({x, 90}));
        }
        renderer.drawSprite(number >= 5 ? blue : green, {8, 8}, Matrix::translation({100, 90}));
        renderer.drawSprite(painted, {20, 20}, Matrix::translation({120, 90}));
        renderer.drawText(layOutText(number >= 3 ? "东南西北" : "东南西", {.size = 16}),
                          Matrix::translation({10, 120}));
        renderer.fillRect({10, 160, 50, 10}, {}, {.tint = {1, 1, 1, number == 12 ? 0.5F : 1.0F}});
        if (number == 9) {
            for (const Sprite& sprite : filling) renderer.drawSprite(sprite, {1, 1}, Matrix::translation({199, 199}));
        }
        return std::move(renderer).takeList();
    }
};

/// The batches of two GPUs, whose textures have names of their own: they must name the same textures in the same
/// places, one to one.
void expectSameBatches(const Gpu::Batched& reused, const Gpu::Batched& fresh, int frame) {
    EXPECT_EQ(reused.vertices, fresh.vertices) << "in frame " << frame;
    ASSERT_EQ(reused.batches.size(), fresh.batches.size()) << "in frame " << frame;
    std::map<unsigned, unsigned> names;
    std::map<unsigned, unsigned> back;
    for (std::size_t index = 0; index < reused.batches.size(); ++index) {
        const auto& [name, blends, count] = reused.batches[index];
        const auto& [freshName, freshBlends, freshCount] = fresh.batches[index];
        EXPECT_EQ(names.try_emplace(name, freshName).first->second, freshName) << "batch " << index << " of " << frame;
        EXPECT_EQ(back.try_emplace(freshName, name).first->second, name) << "batch " << index << " of " << frame;
        EXPECT_EQ(blends, freshBlends) << "batch " << index << " of frame " << frame;
        EXPECT_EQ(count, freshCount) << "batch " << index << " of frame " << frame;
    }
}

TEST(BatchReuse, FramesBatchedFromTheLastOneAreThoseBatchedAfresh) {
    offscreenGpu();
    // The sheets' usual number, whatever the tests before left.
    Texture::releaseUndrawn();
    Gpu reusing;
    Gpu fresh;
    fresh.reuseBatches(false);
    const Scene scene;
    // Frames 1 and 14 change nothing. Of the others, 2 to 4 move a tile, 3 changes a text, 4 to 7 fade one of two
    // quads of a page drawn together and bring it back, 5 shows another picture in a tile, 6 changes a state, 7 and 8
    // leave a tile out, 9 fills the sheets so that they are renewed and 10 fills them anew, 5 and 11 let go of what
    // they do not draw, and 12 changes a colour that 13 changes back.
    for (int frame = 0; frame < 15; ++frame) {
        if (frame == 5 || frame == 11) Texture::releaseUndrawn();
        const DrawList list = scene.frame(frame);
        reusing.drawOffscreen(list);
        fresh.drawOffscreen(list);
        expectSameBatches(reusing.lastBatches(), fresh.lastBatches(), frame);
        EXPECT_EQ(reusing.drawCalls(), fresh.drawCalls()) << "in frame " << frame;
        // Both hold what they drew.
        EXPECT_EQ(reusing.textureCount(), fresh.textureCount()) << "in frame " << frame;
        EXPECT_EQ(fresh.runsReused(), 0U);
        EXPECT_EQ(fresh.textureWork().renewed, frame == 9) << "in frame " << frame;
        if (frame == 1 || frame == 14) {
            EXPECT_EQ(reusing.runsReused(), list.runs.size()) << "in frame " << frame;
        } else if (frame >= 2 && frame != 9 && frame != 10) {
            EXPECT_GT(reusing.runsReused(), list.runs.size() / 2) << "in frame " << frame;
        }
    }
    EXPECT_EQ(reusing.readOffscreen().pixels, fresh.readOffscreen().pixels);
}

} // namespace
} // namespace mj
