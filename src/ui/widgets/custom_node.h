// Geometry of the caller's own, textured with a picture that is given by name.
#pragma once

#include "engine/drawing/drawing_custom.h"

namespace mj {

class CustomNode : public DrawingCustom {
public:
    /// The picture shows only where the mesh has texture coordinates.
    explicit CustomNode(Mesh geometry = {}, const std::string& textureFile = {});
};

} // namespace mj
