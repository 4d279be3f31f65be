/*
 * Submits its mesh under the given matrix and paint, or nothing while vertices or indices are
 * empty.
 */
#include "engine/drawing/drawing_custom.h"

#include "platform/renderer.h"

namespace mj {

void DrawingCustom::drawSelf(const DrawContext& context) const {
    if (!m_mesh.vertices.empty() && !m_mesh.indices.empty())
        context.renderer.drawMesh(m_mesh, context.matrix, context.paint);
}

} // namespace mj
