/*
 * Keeps a picture resource that it shares with slot 0 of the drawing, and replaces or reloads it
 * on request.
 */
#include "ui/widgets/image.h"

namespace mj {

Image::Image(std::string file, std::optional<Insets> grid, std::optional<PixelFormat> format,
             std::optional<Filter> filter)
    : Image(file.empty() ? nullptr : std::make_shared<ResImage>(std::move(file), format, filter), grid) {}

void Image::setFile(std::string file, std::optional<PixelFormat> format, std::optional<Filter> filter) {
    if (file.empty())
        m_res = nullptr;
    else if (m_res)
        m_res->setFile(std::move(file), format, filter);
    else
        m_res = std::make_shared<ResImage>(std::move(file), format, filter);
    // Slot 0 is set in each case, so an empty name also takes the old picture out of the drawing.
    addImage(m_res, 0);
}

void Image::setIsGray(bool gray, bool enable) {
    if (!m_res) return;
    // A picture already in the grey format is not loaded again.
    if (gray && m_res->getFormat() != kRGBGray) m_res->setFile(getFile(), kRGBGray);
    setGray(gray);
    setPickable(!gray || enable);
}

} // namespace mj
