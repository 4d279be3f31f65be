// Pixels in memory, and reading and writing them as picture files.
#pragma once

#include "platform/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace mj {

/// Rows run from the top; colours are premultiplied by their alpha.
struct Bitmap {
    PixelSize size;
    std::vector<Color> pixels;

    static Bitmap filled(PixelSize size, Color color);
    /// Decodes a PNG or JPEG file; nothing when it is missing or damaged.
    static std::optional<Bitmap> load(const std::string& path);

    bool savePng(const std::string& path) const;
    Color at(int x, int y) const { return pixels[index(x, y)]; }
    Color& at(int x, int y) { return pixels[index(x, y)]; }
    bool opaque() const;
    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;
    /// Copies `source` over this bitmap with its top left corner at (x, y); it must fit.
    void paste(const Bitmap& source, int x, int y);

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x);
    }
};

} // namespace mj
