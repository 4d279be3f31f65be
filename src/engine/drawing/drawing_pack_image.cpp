/*
 * Draws a subtree into a texture once, at construction, and from then on shows that texture as
 * frame 0 of an image. The picture's logical size and its pixel count are worked out separately.
 */
#include "engine/drawing/drawing_pack_image.h"

#include "engine/drawing/scene_walk.h"
#include "engine/drawing/stage.h"
#include "engine/res_sprite.h"

#include <cmath>

namespace mj {
namespace {

constexpr long kLargestSide = 2048;
constexpr long kReducedSide = 1024;

std::shared_ptr<ResBase> packFromDrawing(const DrawingBase& source) {
    const Size size = source.look().size;
    return std::make_shared<ResSprite>(
        Renderer::renderToTexture(size, DrawingPackImage::textureSize(size),
                                  [&source](Renderer& renderer) { SceneWalk::drawAlone(renderer, source); }));
}

} // namespace

DrawingPackImage::DrawingPackImage(const DrawingBase& source) : DrawingImage(packFromDrawing(source)) {
    setDebugName("DrawingPackImage");
    // Replaces the size that the base constructor took from the sprite.
    setSize(source.getSize());
}

PixelSize DrawingPackImage::textureSize(Size size) {
    const Stage& stage = Stage::getInstance();
    // Each side is decided alone. At scale 2 on a screen side of 800, a length of 1000 gives 2000
    // pixels, cut to the screen's 1600; a length of 1500 gives 3000, over 2048, and so 1024.
    const auto side = [scale = stage.layoutScale()](float length, float screenLength) {
        const long pixels = std::lround(length * scale);
        return static_cast<int>(
            std::min(pixels > kLargestSide ? kReducedSide : pixels, std::lround(screenLength * scale)));
    };
    return {side(size.width, stage.size().width), side(size.height, stage.size().height)};
}

} // namespace mj
