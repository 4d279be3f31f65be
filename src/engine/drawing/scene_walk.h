// The walks over a tree of drawings: back to front for the renderer, front to back for the finger.
#pragma once

#include "engine/drawing/drawing_base.h"
#include "engine/drawing/scene_memory.h"

namespace mj {

class SceneWalk {
public:
    using Accept = bool (*)(const TouchHandlers&);

    /// Draws `drawing` and its subtree at the origin, without its own place, props, tint and visibility. With a
    /// `memory`, a subtree that did not change since that memory's last recording is copied from its list.
    static void drawAlone(Renderer& renderer, const DrawingBase& drawing, SceneMemory* memory = nullptr);
    /// The topmost visible and pickable drawing under `point` whose handlers are accepted.
    static DrawingBase* pick(DrawingBase& drawing, Vec2 point, Accept accept, const Matrix& parent = {});
    /// Stops or resumes the drawing of each single node of a subtree, snapshots excepted.
    static void setPacked(DrawingBase& drawing, bool packed);
    /// Notes that what is being recorded shows this revision of something.
    static void see(SceneMemory& memory, const Revision& revision) {
        memory.m_seen.push_back({&revision, revision.value()});
    }

private:
    static void draw(Renderer& renderer, SceneMemory* memory, const DrawingBase& drawing, const Matrix& parent,
                     const Tint& parentTint);
    static void drawFresh(Renderer& renderer, SceneMemory* memory, const DrawingBase& drawing, const Matrix& parent,
                          const Tint& parentTint);
    static void drawContent(Renderer& renderer, SceneMemory* memory, const DrawingBase& drawing, const Look& look,
                            const Matrix& matrix, const Tint& tint);
    static void pushMask(Renderer& renderer, const DrawingBase& drawing, const Matrix& parent);
    static bool masked(const DrawingBase& drawing) { return drawing.m_mask && drawing.m_mask->m_parent; }
    /// Copies what the drawing recorded in the frame before, if nothing it recorded by has changed since.
    static bool repeat(Renderer& renderer, SceneMemory& memory, const DrawingBase& drawing, const Matrix& parent,
                       const Tint& parentTint);
};

} // namespace mj
