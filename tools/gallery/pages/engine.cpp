// Specimens of the fonts and the image effects.
#include "engine/effects/shader_manager.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"

namespace mj {
namespace {

// Draws type specimens on one page and shader samples on another, both over the same backdrop. The
// text page needs a single still, while the effects page films a short strip so that movement can
// show.
const GalleryPage text("engine-text", [](Studio& studio) {
    addBackdrop();
    addText("血战到底", {40, 20}, {.fontName = kFontTitle, .fontSize = 72, .color = kCream});
    float y = 130;
    for (const int size : {14, 18, 24, 32, 44}) {
        // Each line moves y down by its own measured height, so larger sizes don't overlap the
        // lines above.
        y += addText("金币 1,234,567 Player_jgy 碰杠胡", {40, y}, {.fontSize = size, .color = kCream}).getSize().height;
    }
    addText("用户协议 400-000-0000", {40, y + 20}, {.fontName = kFontTextUnderLine, .fontSize = 28, .color = kCream});
    // Plate and text share this box, which makes wrapping beyond its edges visible.
    const Rect box{800, 40, 400, 220};
    addPlate(kCream, box);
    addText("    一家胡牌并不结束该局，未胡的玩家继续打，直到有三家都胡（或者牌被摸完）为止。\nLong words wrap whole: "
            "1234567890.",
            box, {.align = kAlignTopLeft, .color = Color{90, 52, 32}, .multiLines = kTextMultiLines});
    studio.shoot();
});

const GalleryPage effects("engine-effects", [](Studio& studio) {
    addBackdrop();
    Vec2 corner{30, 200};
    for (const std::string_view name : {SHADER_GRAY, SHADER_MIRROR, SHADER_BLUR, SHADER_FROST, SHADER_FLASH}) {
        auto& sample = addText("發", Rect::at(corner, {}),
                               {.fontName = kFontTitle, .fontSize = 220, .color = Color{232, 170, 50}});
        // All five shaders get the same parameters.
        ShaderManager::addShader(sample, name, {.flash = {.position = 0}, .sweep = FlashSweep{}});
        addText(std::string(name), {corner.x, 500, 220, 0}, {.align = kAlignCenter, .fontSize = 36, .color = kCream});
        // The columns start at 30, 280, 530, 780 and 1030.
        corner.x += 250;
    }
    studio.filmstrip(6, 150ms);
});

} // namespace
} // namespace mj
