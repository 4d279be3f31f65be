// A snapshot: one picture of how a drawing and its subtree look at this moment.
#pragma once

#include "engine/drawing/drawing_image.h"

namespace mj {

class DrawingPackImage : public DrawingImage {
public:
    /// Takes the size of `source`. The source's own props and tint are not in the picture.
    explicit DrawingPackImage(const DrawingBase& source);

    /// The texture's size for a source of `size`.
    static PixelSize textureSize(Size size);
};

} // namespace mj
