// Hands the finger and the wheel to the drawings under them.
#pragma once

#include "engine/drawing/scene_walk.h"

namespace mj {

/// A gesture has up to two receivers, and stays with them until it ends: the topmost touchable drawing, and the
/// nearest draggable one at or above the topmost drawing that has any handler.
///
/// A drawing that claims the finger, as a reveal over the whole screen does, keeps every gesture to itself while it
/// shows, however high the rest of the screen lies: only it and what lies within it are hit then.
class TouchRouter : public TimerOwner {
public:
    explicit TouchRouter(DrawingBase& root) : m_root(root) {}

    /// From now on, whenever `drawing` shows, a gesture that begins anywhere goes to a drawing within it, or to nobody
    /// where none of them is hit. Of several claims that show, the drawing on top holds the finger. A claim lasts as
    /// long as its drawing.
    void claim(DrawingBase& drawing);
    /// The shown drawing that holds the finger, if any.
    DrawingBase* claimant() const;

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

    /// The topmost drawing under `point` whose handlers are accepted, within the claimant while one shows.
    DrawingBase* pickAt(Vec2 point, SceneWalk::Accept accept) const;
    DrawingBase* nearestAt(Vec2 point, SceneWalk::Accept accept) const;
    /// Where a drawing lies in the order of drawing: its own place and its ancestors' among their siblings, from the
    /// root down, so that a greater one is drawn later, over the other.
    static std::vector<std::size_t> drawPlace(const DrawingBase& drawing);
    void stepWheel();
    void endWheel();
    void sendWheel(FingerAction action);

    DrawingBase& m_root;
    bool m_fingerDown = false;
    Vec2 m_fingerPos;
    Handle<DrawingBase> m_touched;
    Handle<DrawingBase> m_dragged;
    std::vector<Handle<DrawingBase>> m_claims;
    WheelDrag m_wheel;
};

} // namespace mj
