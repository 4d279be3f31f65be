/*
 * Puts effects on a drawing by checking the values and then storing a record for `drawWithEffect`.
 * Getters and the flash setters reach that record through the templates `get` and `set`, which
 * pass over a drawing that holds another kind. Blur alone does its work at once: it renders the
 * picture through a chain of textures and stores the last one.
 */
#include "engine/effects/effects.h"

#include "engine/drawing/drawing_image.h"
#include "engine/drawing/stage.h"
#include "platform/renderer.h"

#include <cmath>
#include <stdexcept>

namespace mj {
namespace {

constexpr float kStrongestBlurPass = 4;
constexpr PixelSize kBlurPassPixels{512, 512};
constexpr const char* kBadFrostOffset = "The value of `offset' should be in range 0..1";

void require(float value, EffectRange range, const char* message) {
    // Negated so that NaN, for which both comparisons are false, throws as well.
    if (!(value >= range.min && value <= range.max)) throw std::out_of_range(message);
}

template <class Record, class Value>
std::optional<Value> get(const DrawingImage& drawing, Value Record::*field) {
    const auto* record = std::get_if<Record>(&drawing.effect());
    return record ? std::optional(record->*field) : std::nullopt;
}

template <class Record, class Value>
void set(DrawingImage& drawing, Value Record::*field, Value value) {
    // Changes the record in place, without `setEffect`; a running flash sweep does this at each
    // step.
    if (auto* record = std::get_if<Record>(&drawing.effect())) record->*field = value;
}

Sprite blurred(const DrawingImage& drawing, const ResBase& res, float intensity) {
    const Size size = drawing.getSize();
    const Size pixels = size * Stage::getInstance().layoutScale();
    const PixelSize resultPixels{static_cast<int>(std::ceil(res.getWidth())),
                                 static_cast<int>(std::ceil(res.getHeight()))};
    Sprite picture = Renderer::renderToTexture(
        size, kBlurPassPixels, [&](Renderer& renderer) { res.draw(renderer, size, {}, {}, drawing.grid()); });
    const auto step = [&](Program program, float tapDistance, PixelSize target) {
        // `picture` is read during the call and replaced only when it returns, so each step draws
        // the result of the one before.
        picture = Renderer::renderToTexture(size, target, [&](Renderer& renderer) {
            renderer.drawSprite(picture, size, {}, {.shading = {program, tapDistance}});
        });
    };
    // Intensity 10 makes three passes, of strength 4, 4 and 2, each a vertical and then a
    // horizontal step.
    for (float left = intensity; left > 0; left -= kStrongestBlurPass) {
        const float strength = std::min(left, kStrongestBlurPass);
        // The distance is a share of the side: strength 4 on a drawing 200 high at layout scale 2
        // gives 4 / 400 = 0.01.
        step(Program::BlurVertical, strength / pixels.height, kBlurPassPixels);
        // Only the last step writes at the picture's own size, rounded up; the earlier ones stay
        // at 512 by 512.
        step(Program::BlurHorizontal, strength / pixels.width, left > strength ? kBlurPassPixels : resultPixels);
    }
    return picture;
}

} // namespace

bool hasEffect(const DrawingImage& drawing) {
    return !std::holds_alternative<std::monostate>(drawing.effect());
}

void removeEffect(DrawingImage& drawing) {
    drawing.setEffect({});
}

void Mirror::applyToDrawing(DrawingImage& drawing) {
    drawing.setEffect(MirrorEffect{.horizontal = true, .vertical = true});
}

void MirrorHorizontal::applyToDrawing(DrawingImage& drawing) {
    drawing.setEffect(MirrorEffect{.horizontal = true});
}

void MirrorVertical::applyToDrawing(DrawingImage& drawing) {
    drawing.setEffect(MirrorEffect{.vertical = true});
}

void Flash::applyToDrawing(DrawingImage& drawing, const FlashEffect& config) {
    require(config.scale, getScaleRange(), "The value of `config.scale' should be in range 1 .. 2");
    require(config.position, getPositionRange(), "The value of `position' should be in range 0 .. 1");
    drawing.setEffect(config);
}

void Flash::setPosition(DrawingImage& drawing, float position) {
    // Checked even when the drawing has no flash, so a bad value throws there too.
    require(position, getPositionRange(), "The value of `position' should be in range 0 .. 1.");
    set(drawing, &FlashEffect::position, position);
}

void Flash::setScale(DrawingImage& drawing, float scale) {
    require(scale, getScaleRange(), "The value of `scale' should be in range 1 .. 2.");
    set(drawing, &FlashEffect::scale, scale);
}

void Flash::setColor(DrawingImage& drawing, Color color) {
    set(drawing, &FlashEffect::color, color);
}

std::optional<float> Flash::getPosition(const DrawingImage& drawing) {
    return get(drawing, &FlashEffect::position);
}

std::optional<float> Flash::getScale(const DrawingImage& drawing) {
    return get(drawing, &FlashEffect::scale);
}

std::optional<Color> Flash::getColor(const DrawingImage& drawing) {
    return get(drawing, &FlashEffect::color);
}

void Frost::applyToDrawing(DrawingImage& drawing, float offset) {
    require(offset, getOffsetRange(), kBadFrostOffset);
    drawing.setEffect(FrostEffect{offset});
}

void Frost::setOffset(DrawingImage& drawing, float offset) {
    // Replacing the whole record loses nothing, since the offset is its only field, and the range
    // check comes with it.
    if (getOffset(drawing)) applyToDrawing(drawing, offset);
}

std::optional<float> Frost::getOffset(const DrawingImage& drawing) {
    return get(drawing, &FrostEffect::offset);
}

void Blur::applyToDrawing(DrawingImage& drawing, float intensity) {
    require(intensity, getIntensityRange(), "The value of `intensity' should be in range 0..12.");
    const ResBase* res = drawing.shownRes();
    // With no picture shown, or at intensity 0, the sprite stays empty: `drawWithEffect` then
    // draws the picture plainly, while `getIntensity` still answers.
    drawing.setEffect(BlurEffect{intensity, res && intensity > 0 ? blurred(drawing, *res, intensity) : Sprite{}});
}

std::optional<float> Blur::getIntensity(const DrawingImage& drawing) {
    return get(drawing, &BlurEffect::intensity);
}

} // namespace mj
