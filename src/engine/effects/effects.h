// The image effects. Applying one replaces the drawing's former effect. A value out of its range throws
// `std::out_of_range` and changes nothing. Getters answer, and setters act, only while the drawing has their effect.
#pragma once

#include "engine/effects/effect.h"

namespace mj {

class DrawingImage;

struct EffectRange {
    float min = 0;
    float max = 0;
};

bool hasEffect(const DrawingImage& drawing);
/// Grey is no effect, and stays.
void removeEffect(DrawingImage& drawing);

namespace Mirror {
void applyToDrawing(DrawingImage& drawing);
}

namespace MirrorHorizontal {
void applyToDrawing(DrawingImage& drawing);
}

namespace MirrorVertical {
void applyToDrawing(DrawingImage& drawing);
}

namespace Flash {
constexpr EffectRange getPositionRange() {
    return {0, 1};
}
constexpr EffectRange getScaleRange() {
    return {1, 2};
}
void applyToDrawing(DrawingImage& drawing, const FlashEffect& config = {});
void setPosition(DrawingImage& drawing, float position);
void setScale(DrawingImage& drawing, float scale);
void setColor(DrawingImage& drawing, Color color);
std::optional<float> getPosition(const DrawingImage& drawing);
std::optional<float> getScale(const DrawingImage& drawing);
std::optional<Color> getColor(const DrawingImage& drawing);
} // namespace Flash

namespace Frost {
constexpr EffectRange getOffsetRange() {
    return {0, 1};
}
void applyToDrawing(DrawingImage& drawing, float offset = 1);
void setOffset(DrawingImage& drawing, float offset);
std::optional<float> getOffset(const DrawingImage& drawing);
} // namespace Frost

namespace Blur {
inline constexpr float kDefaultIntensity = 2;
constexpr EffectRange getIntensityRange() {
    return {0, 12};
}
/// Blurs the picture as it is now; the result does not follow later changes.
void applyToDrawing(DrawingImage& drawing, float intensity = kDefaultIntensity);
std::optional<float> getIntensity(const DrawingImage& drawing);
} // namespace Blur

} // namespace mj
