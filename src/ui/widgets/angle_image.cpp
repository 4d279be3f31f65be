/*
 * Draws the picture as two triangles whose corners setAngle shifts sideways; a new file loads
 * first, because the corners depend on its size.
 */
#include "ui/widgets/angle_image.h"

#include "engine/res_image.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace mj {

void AngleImage::loadPicture(const std::string& file) {
    mesh().sprite = ResImage(file, kRGBA8888, kFilterNearest).sprite();
    setSize(mesh().sprite.size);
}

AngleImage& AngleImage::setAngle(float degrees, std::optional<Size> size, bool reverse) {
    m_angle = degrees;
    const auto [width, height] = size.value_or(mesh().sprite.size);
    // Half the sideways shift between top and bottom: 45 degrees at height 100 give 50, so the top
    // edge starts at 50 and the bottom edge at -50.
    const float lean = height * std::tan(degrees * std::numbers::pi_v<float> / 180) / 2;
    mesh().vertices = {{lean, 0}, {width + lean, 0}, {width - lean, height}, {-lean, height}};
    mesh().indices = {0, 1, 2, 0, 2, 3};
    mesh().textureCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Moving each corner on by two is a half turn, not a mirroring: the top left corner gets {1,
    // 1}.
    if (reverse) std::ranges::rotate(mesh().textureCoords, mesh().textureCoords.begin() + 2);
    return *this;
}

void AngleImage::setFile(const std::string& file) {
    loadPicture(file);
    setAngle(m_angle);
}

unsigned AngleImage::getSuggestSize(unsigned size) {
    return std::bit_ceil(size);
}

} // namespace mj
