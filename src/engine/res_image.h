// A picture from a file or an atlas frame.
#pragma once

#include "engine/res_base.h"

#include <string>

namespace mj {

/// Every picture is held with 32 bits a pixel; the format is remembered for widgets that ask for it.
enum class PixelFormat : std::uint16_t { kRGBA8888 = 0, kRGBA4444 = 1, kRGBA5551 = 2, kRGB565 = 3, kRGBGray = 0x100 };
using enum PixelFormat;

class ResImage : public ResBase {
public:
    /// `file` is a name that `Pictures` knows. A missing picture has size 0 and draws nothing.
    explicit ResImage(std::string file, std::optional<PixelFormat> format = {}, std::optional<Filter> filter = {});

    /// The format and filter stay unless new ones are given.
    void setFile(std::string file, std::optional<PixelFormat> format = {}, std::optional<Filter> filter = {});
    const std::string& getFile() const { return m_file; }
    PixelFormat getFormat() const { return *m_format; }
    Filter getFilter() const { return *m_filter; }
    /// The frame's rectangle in its atlas, in pixels; nothing for a whole file.
    const std::optional<Rect>& getSubTextureCoord() const { return m_frame; }
    /// For custom geometry and `Paint::shape`.
    const Sprite& sprite() const { return m_sprite; }

    /// Lets go of the pixels: the picture keeps its size and draws nothing until `reloadImage`.
    void releaseImage() {
        m_sprite.texture.reset();
        changed();
    }
    void reloadImage();

    Size getSize() const override { return m_sprite.size; }
    void draw(Renderer& renderer, Size size, const Matrix& matrix, const Paint& paint,
              const std::optional<Insets>& grid) const override;

private:
    std::string m_file;
    std::string m_fileName;
    std::optional<PixelFormat> m_format;
    std::optional<Filter> m_filter;
    std::optional<Rect> m_frame;
    Sprite m_sprite;
};

} // namespace mj
