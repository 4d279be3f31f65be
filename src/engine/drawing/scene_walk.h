// The walks over a tree of drawings: back to front for the renderer, front to back for the finger.
#pragma once

#include "engine/drawing/drawing_base.h"

namespace mj {

class SceneWalk {
public:
    using Accept = bool (*)(const TouchHandlers&);

    /// Draws `drawing` and its subtree at the origin, without its own place, props, tint and visibility.
    static void drawAlone(Renderer& renderer, const DrawingBase& drawing);
    /// The topmost visible and pickable drawing under `point` whose handlers are accepted.
    static DrawingBase* pick(DrawingBase& drawing, Vec2 point, Accept accept, const Matrix& parent = {});
    /// Stops or resumes the drawing of each single node of a subtree, snapshots excepted.
    static void setPacked(DrawingBase& drawing, bool packed);

private:
    static void draw(Renderer& renderer, const DrawingBase& drawing, const Matrix& parent, const Tint& parentTint);
    static void drawContent(Renderer& renderer, const DrawingBase& drawing, const Look& look, const Matrix& matrix,
                            const Tint& tint);
    static void pushMask(Renderer& renderer, const DrawingBase& drawing, const Matrix& parent);
};

} // namespace mj
