/*
 * Checks that a drawing is an image and hands the effect on to the functions of effects.h, by name
 * or directly. A flash may also get a sweep, a repeating timer in the image's effect scope that
 * moves the bar until its passes are used up or the scope is reset.
 */
#include "engine/effects/shader_manager.h"

#include "engine/drawing/drawing_image.h"

namespace mj {
namespace {

constexpr int kSweepStepsPerSecond = 128;

DrawingImage* asImage(DrawingBase& drawing) {
    return dynamic_cast<DrawingImage*>(&drawing);
}

void startSweep(DrawingImage& image, const FlashSweep& sweep) {
    const EffectRange range = Flash::getPositionRange();
    const bool rising = sweep.direction == FLASH_DIRECTION_TO_RIGHTTOP;
    // 1000ms gives 128 steps, 7.8125ms apart, each moving the bar by 1/128.
    const auto steps = sweep.duration * kSweepStepsPerSecond / 1s;
    if (steps <= 0) {
        Flash::setPosition(image, rising ? range.max : range.min);
        return;
    }
    float step = (rising ? 1.0F : -1.0F) * (range.max - range.min) / static_cast<float>(steps);
    const int lastPass = sweep.animType == kAnimNormal ? 1 : sweep.count;
    const bool turns = sweep.animType == kAnimLoop;
    runEvery(image.effectScope(), FineMillis(sweep.duration) / steps, [=, &image, passes = 0]() mutable {
        // `value()` throws without a flash, so the timer must not outlive the effect. The sweep
        // starts where the flash was put: from 0.5, a rising bar of 128 steps first passes 1 on
        // the 65th.
        float position = Flash::getPosition(image).value() + step;
        if (position > range.max || position < range.min) {
            ++passes;
            // A loop stays at the end it passed and turns back; other sweeps jump to the opposite
            // end, so a rising one goes from above 1 to 0.
            position = (position > range.max) == turns ? range.max : range.min;
            if (turns) step = -step;
        }
        Flash::setPosition(image, position);
        // Comes last, since the reset ends the timer whose callback is running.
        if (lastPass > 0 && passes >= lastPass) image.effectScope().reset();
    });
}

} // namespace

void ShaderManager::addShader(DrawingBase& drawing, std::string_view name, const ShaderParams& params) {
    if (name == SHADER_BLUR) addBlur(drawing, params.intensity);
    if (name == SHADER_FLASH) addFlash(drawing, params.flash, params.sweep);
    if (name == SHADER_FROST) addFrost(drawing, params.offset);
    if (name == SHADER_MIRROR) addMirror(drawing, params.mirrorType);
    if (DrawingImage* image = asImage(drawing); image && name == SHADER_GRAY) {
        // Ends a sweep still running, which `addGray` called directly does not do.
        image->effectScope().reset();
        addGray(drawing);
    }
}

void ShaderManager::removeShader(DrawingBase& drawing) {
    if (DrawingImage* image = asImage(drawing)) removeEffect(*image);
}

void ShaderManager::addBlur(DrawingBase& drawing, float intensity) {
    if (DrawingImage* image = asImage(drawing)) Blur::applyToDrawing(*image, intensity);
}

void ShaderManager::addFlash(DrawingBase& drawing, const FlashEffect& flash, const std::optional<FlashSweep>& sweep) {
    DrawingImage* image = asImage(drawing);
    if (!image) return;
    Flash::applyToDrawing(*image, flash);
    // Must follow the flash, whose position each step reads.
    if (sweep) startSweep(*image, *sweep);
}

void ShaderManager::addFrost(DrawingBase& drawing, float offset) {
    if (DrawingImage* image = asImage(drawing)) Frost::applyToDrawing(*image, offset);
}

void ShaderManager::addMirror(DrawingBase& drawing, MirrorType mirrorType) {
    DrawingImage* image = asImage(drawing);
    if (!image) return;
    if (mirrorType == MIRROR_HORIZONTAL_VERTICAL)
        Mirror::applyToDrawing(*image);
    else if (mirrorType == MIRROR_HORIZONTAL)
        MirrorHorizontal::applyToDrawing(*image);
    else
        MirrorVertical::applyToDrawing(*image);
}

void ShaderManager::addGray(DrawingBase& drawing) {
    if (DrawingImage* image = asImage(drawing)) image->setGray(true);
}

} // namespace mj
