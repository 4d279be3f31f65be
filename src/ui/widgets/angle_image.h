// A picture slanted into a parallelogram.
#pragma once

#include "engine/drawing/drawing_custom.h"

namespace mj {

class AngleImage : public DrawingCustom {
public:
    /// Takes the picture's size, but draws nothing until `setAngle`.
    explicit AngleImage(const std::string& file) { loadPicture(file); }

    /// Positive degrees lean the top to the right. `reverse` turns the picture upside down.
    AngleImage& setAngle(float degrees, std::optional<Size> size = {}, bool reverse = false);
    /// Keeps the angle, but not the size and direction that came with it.
    void setFile(const std::string& file);

    /// The smallest power of two that is not below `size`.
    static unsigned getSuggestSize(unsigned size);

private:
    void loadPicture(const std::string& file);

    float m_angle = 0;
};

} // namespace mj
