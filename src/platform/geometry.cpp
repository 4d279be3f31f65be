/*
 * Supplies the arithmetic behind the geometry types that is too long for the header: alignment
 * numbers become fractions of a box, and affine transforms are turned, bounded and inverted.
 */
#include "platform/geometry.h"

#include <array>
#include <cmath>
#include <numbers>

namespace mj {

Vec2 alignFractions(Align align) {
    // Indexed by the enum's numbers, so the order must follow them: `kAlignTopRight` is 2 and
    // finds {1, 0}.
    static constexpr std::array<Vec2, 9> kFractions{
        {{0.5F, 0.5F}, {0.5F, 0}, {1, 0}, {1, 0.5F}, {1, 1}, {0.5F, 1}, {0, 1}, {0, 0.5F}, {0, 0}}};
    const auto index = static_cast<std::size_t>(align);
    // A number above 8 gives the top left.
    return index < kFractions.size() ? kFractions[index] : Vec2{};
}

Matrix Matrix::rotation(float degrees, Vec2 center) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // The rightmost factor applies first: `center` moves to the origin, the turn happens there,
    // and `center` moves back.
    return translation(center) * Matrix{cosine, sine, -sine, cosine, 0, 0} * translation(-center);
}

Rect Matrix::bounds(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 down{c * rect.height, d * rect.height};
    // An edge moves the corner only where it points left or up: mirrored by a = -1, a width of 10
    // at x = 0 spans -10 to 0.
    return {corner.x + std::min(0.0F, across.x) + std::min(0.0F, down.x),
            corner.y + std::min(0.0F, across.y) + std::min(0.0F, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverse() const {
    const float determinant = a * d - b * c;
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace mj
