/*
 * Resolves a picture's filter and format, finds it by name in `Pictures` and keeps the sprite. The
 * constructor and `setFile` share one path that ends in `reloadImage`, which also brings the
 * pixels back after `releaseImage`.
 */
#include "engine/res_image.h"

#include "engine/pictures.h"
#include "platform/renderer.h"

namespace mj {

ResImage::ResImage(std::string file, std::optional<PixelFormat> format, std::optional<Filter> filter) {
    setFile(std::move(file), format, filter);
}

void ResImage::setFile(std::string file, std::optional<PixelFormat> format, std::optional<Filter> filter) {
    const ImagePickers& pickers = Pictures::getInstance().pickers;
    const std::string prefix = pickers.path ? pickers.path(file) : "";
    // The argument wins over the value held, that over the picker, and that over the fallback.
    // Once constructed, an image holds both values, so the filter and format pickers are not asked
    // again.
    const auto choose = [&](auto given, auto previous, const auto& picker, auto fallback) {
        if (!given) given = previous;
        if (!given && picker) given = picker(prefix, file);
        return given.value_or(fallback);
    };
    m_filter = choose(filter, m_filter, pickers.filter, kFilterLinear);
    m_format = choose(format, m_format, pickers.format, kRGBA8888);
    m_fileName = prefix + file;
    m_file = std::move(file);
    reloadImage();
}

void ResImage::reloadImage() {
    Picture picture = Pictures::getInstance().find(m_fileName);
    m_sprite = std::move(picture.sprite);
    m_sprite.filter = *m_filter;
    m_frame = picture.frame;
    changed();
}

void ResImage::draw(Renderer& renderer, Size size, const Matrix& matrix, const Paint& paint,
                    const std::optional<Insets>& grid) const {
    renderer.drawSprite(m_sprite, size, matrix, paint, grid);
}

} // namespace mj
