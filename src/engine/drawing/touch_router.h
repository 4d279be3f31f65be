// Hands the finger and the wheel to the drawings under them.
#pragma once

#include "engine/drawing/scene_walk.h"

namespace mj {

/// A gesture has up to two receivers, and stays with them until it ends: the topmost touchable drawing, and the
/// nearest draggable one at or above the topmost drawing that has any handler.
class TouchRouter : public TimerOwner {
public:
    explicit TouchRouter(DrawingBase& root) : m_root(root) {}

    /// Moves and releases without a down before them are dropped.
    void touch(FingerAction action, Vec2 point);
    /// Drags the scrolling drawing under `point`, smoothly over the next frames. A positive number of notches, the
    /// wheel turned away from the player, drags down and to the right.
    void wheel(Vec2 point, float notches);

    /// Who would receive a gesture that began at `point`; null for nobody.
    DrawingBase* touchableAt(Vec2 point) const;
    DrawingBase* draggableAt(Vec2 point) const;
    DrawingBase* scrollableAt(Vec2 point) const;

private:
    struct WheelDrag {
        Handle<DrawingBase> target;
        Vec2 point;
        float remaining = 0;
        FineMillis lastStep{};
        FineMillis lastMove{};
        Handle<Timer> timer{};
    };

    DrawingBase* nearestAt(Vec2 point, SceneWalk::Accept accept) const;
    void stepWheel();
    void endWheel();
    void sendWheel(FingerAction action);

    DrawingBase& m_root;
    bool m_fingerDown = false;
    Vec2 m_fingerPos;
    Handle<DrawingBase> m_touched;
    Handle<DrawingBase> m_dragged;
    WheelDrag m_wheel;
};

} // namespace mj
