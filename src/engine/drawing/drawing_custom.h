// A container that draws geometry of its own, such as particles or a swept picture.
#pragma once

#include "engine/drawing/drawing_base.h"

namespace mj {

class DrawingCustom : public DrawingEmpty {
public:
    /// Without vertices or indices it stays a plain container.
    explicit DrawingCustom(Mesh mesh = {}) : m_mesh(std::move(mesh)) {}

    /// Changes show in the next frame.
    Mesh& mesh() { return m_mesh; }

protected:
    void drawSelf(const DrawContext& context) const override;
    /// The mesh is changed in place.
    bool changesWhileDrawn() const override { return true; }

private:
    Mesh m_mesh;
};

} // namespace mj
