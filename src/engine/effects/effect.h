// The record of the one effect that an image drawing may have. It owns whatever the effect made.
#pragma once

#include "platform/paint.h"

#include <optional>
#include <variant>

namespace mj {

class Renderer;
class ResBase;

struct MirrorEffect {
    bool horizontal = false;
    bool vertical = false;
};

/// A light bar, which lies beyond the lower left corner at position 0 and beyond the upper right one at 1.
struct FlashEffect {
    float position = 0.5F;
    Color color = kWhite;
    /// The bar's thickness, 1 to 2.
    float scale = 1;
};

struct FrostEffect {
    float offset = 1;
};

struct BlurEffect {
    float intensity = 0;
    /// Shown in place of the picture; no texture at intensity 0.
    Sprite result;
};

using Effect = std::variant<std::monostate, MirrorEffect, FlashEffect, FrostEffect, BlurEffect>;

/// `ResBase::draw` under an effect.
void drawWithEffect(const Effect& effect, const ResBase& res, Renderer& renderer, Size size, Matrix matrix, Paint paint,
                    const std::optional<Insets>& grid);

} // namespace mj
