/*
 * Draws a picture under whichever effect the record holds. Mirror changes only the matrix, flash
 * and frost only the paint's shading, and these end in the one ordinary draw at the bottom; a
 * finished blur is drawn in the picture's place.
 */
#include "engine/effects/effect.h"

#include "engine/res_base.h"
#include "platform/renderer.h"

namespace mj {

void drawWithEffect(const Effect& effect, const ResBase& res, Renderer& renderer, Size size, Matrix matrix, Paint paint,
                    const std::optional<Insets>& grid) {
    if (const auto* mirror = std::get_if<MirrorEffect>(&effect)) {
        matrix = matrix *
                 Matrix::scaling(mirror->horizontal ? -1 : 1, mirror->vertical ? -1 : 1, Rect::at({}, size).center());
    } else if (const auto* flash = std::get_if<FlashEffect>(&effect)) {
        paint.shading = {Program::Flash, flash->position, flash->scale, flash->color};
    } else if (const auto* frost = std::get_if<FrostEffect>(&effect)) {
        paint.shading = {Program::Frost, frost->offset};
    } else if (const auto* blur = std::get_if<BlurEffect>(&effect); blur && blur->result.texture) {
        // The grid was already applied when the result was rendered, so it is not used again.
        renderer.drawSprite(blur->result, size, matrix, paint);
        return;
    }
    res.draw(renderer, size, matrix, paint, grid);
}

} // namespace mj
