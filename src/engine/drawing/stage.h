// The screen: the root that all drawings hang from, and the way in for the renderer and the finger.
#pragma once

#include "base/global.h"
#include "engine/drawing/touch_router.h"

namespace mj {

/// Needs the `Scheduler` to be created before it.
class Stage : public Owner, public Singleton<Stage> {
public:
    /// `size` is the screen's in layout units, of which one covers `layoutScale` pixels.
    explicit Stage(Size size, float layoutScale = 1);

    /// Its children are the root drawings.
    DrawingBase& root() { return m_root; }
    Size size() const { return m_root.getSize(); }
    float layoutScale() const { return m_layoutScale; }

    /// With a `memory`, what did not change since its last recording is copied from that.
    void draw(Renderer& renderer, SceneMemory* memory = nullptr) const {
        SceneWalk::drawAlone(renderer, m_root, memory);
    }

    /// See `TouchRouter`. Points are in layout units.
    void touch(FingerAction action, Vec2 point) { m_router.touch(action, point); }
    void wheel(Vec2 point, float notches) { m_router.wheel(point, notches); }
    /// See `TouchRouter::claim`: for what covers the whole screen and must take every touch while it shows.
    void claimFinger(DrawingBase& drawing) { m_router.claim(drawing); }
    const TouchRouter& router() const { return m_router; }

private:
    float m_layoutScale;
    DrawingEmpty m_root;
    TouchRouter m_router{m_root};
};

/// Where a drawing without a parent is made: `stageRoot().add<Toast>(text)`.
inline DrawingBase& stageRoot() {
    return Stage::getInstance().root();
}

} // namespace mj
