/*
 * Finds the receivers when a gesture begins, holds them by handle, and sends them every later
 * event with a fresh lookup of what lies under the finger. All lookups go through pickAt, which
 * starts at the claimant if one shows and at the root otherwise. The wheel is turned into a drag
 * of its own, with a down, a move per frame and an up, and it shares the drag callback with the
 * finger. The two do not run together: a finger's down ends the wheel's drag, and a finger that is
 * down blocks the wheel.
 */
#include "engine/drawing/touch_router.h"

#include "engine/drawing/touch_handlers.h"
#include "engine/motion/scheduler.h"

#include <algorithm>
#include <cmath>

namespace mj {
namespace {

constexpr float kNotchDistance = 80;
/// The time in which the wheel's finger covers half of its remaining way.
constexpr FineMillis kWheelHalfLife = 25ms;
/// The wheel's finger rests this long before it lifts, so that a list is not flung on.
constexpr FineMillis kWheelRest = 100ms;

Touch makeTouch(FingerAction action, Vec2 point, Handle<DrawingBase> first, Handle<DrawingBase> current) {
    return {action, point, std::move(first), std::move(current), Scheduler::getInstance().now()};
}

} // namespace

void TouchRouter::touch(FingerAction action, Vec2 point) {
    if (action == kFingerDown) {
        // A down during a gesture first cancels that gesture for its old receivers, before they
        // are replaced. With no finger down, this call returns without sending anything.
        touch(kFingerCancel, m_fingerPos);
        endWheel();
        m_touched = touchableAt(point);
        m_dragged = draggableAt(point);
    } else if (!m_fingerDown) {
        return;
    }
    m_fingerDown = action == kFingerDown || action == kFingerMove;
    m_fingerPos = point;

    // Both are worked out first, since the touch callback may change the tree.
    const Touch touchEvent = makeTouch(action, point, m_touched, m_touched ? touchableAt(point) : nullptr);
    const Touch dragEvent = makeTouch(action, point, m_dragged, m_dragged ? draggableAt(point) : nullptr);
    if (touchEvent.first) touchEvent.first->handlers().onEventTouch(touchEvent);
    // The handle is tested only now, after the touch callback, which may have destroyed the
    // drawing.
    if (dragEvent.first) dragEvent.first->handlers().drag(dragEvent);
}

void TouchRouter::claim(DrawingBase& drawing) {
    // Handles of destroyed drawings are cleared out here, and claiming twice leaves a single
    // entry.
    std::erase_if(m_claims, [](const Handle<DrawingBase>& held) { return !held; });
    if (std::ranges::find(m_claims, &drawing, &Handle<DrawingBase>::get) == m_claims.end())
        m_claims.emplace_back(drawing);
}

DrawingBase* TouchRouter::claimant() const {
    DrawingBase* top = nullptr;
    std::vector<std::size_t> topPlace;
    for (const Handle<DrawingBase>& held : m_claims) {
        if (!held || !held->isShown()) continue;
        std::vector<std::size_t> place = drawPlace(*held);
        // Vectors compare element by element, so {0, 2} comes before {0, 2, 1}, and both before
        // {1}: a descendant beats its ancestor, and a later branch beats everything in an earlier
        // one.
        if (!top || place > topPlace) {
            top = held.get();
            topPlace = std::move(place);
        }
    }
    return top;
}

std::vector<std::size_t> TouchRouter::drawPlace(const DrawingBase& drawing) {
    std::vector<std::size_t> place;
    // Climbs from the drawing to the root, so the places are gathered backwards and reversed at
    // the end. The second in the draw order of the root's third gives {2, 1}; the root itself
    // gives an empty place.
    for (const DrawingBase* at = &drawing; at->m_parent; at = at->m_parent) {
        const std::vector<DrawingBase*>& order = at->m_parent->drawOrder();
        place.push_back(static_cast<std::size_t>(std::ranges::find(order, at) - order.begin()));
    }
    std::ranges::reverse(place);
    return place;
}

DrawingBase* TouchRouter::pickAt(Vec2 point, SceneWalk::Accept accept) const {
    DrawingBase* claim = claimant();
    if (!claim) return SceneWalk::pick(m_root, point, accept);
    // What lies in a drawing that cannot be picked cannot be hit, a claim or not.
    for (const DrawingBase* above = claim->m_parent; above; above = above->m_parent)
        if (!above->m_pickable) return nullptr;
    // The pick starts in the middle of the tree, so the matrix of the ancestors it skips has to be
    // supplied.
    return SceneWalk::pick(*claim, point, accept, claim->m_parent ? claim->m_parent->surfaceMatrix() : Matrix{});
}

DrawingBase* TouchRouter::touchableAt(Vec2 point) const {
    return pickAt(point, [](const TouchHandlers& handlers) { return handlers.touchable(); });
}

DrawingBase* TouchRouter::draggableAt(Vec2 point) const {
    return nearestAt(point, [](const TouchHandlers& handlers) { return static_cast<bool>(handlers.drag); });
}

DrawingBase* TouchRouter::scrollableAt(Vec2 point) const {
    return nearestAt(point, [](const TouchHandlers& handlers) { return handlers.scrolls; });
}

// First finds the topmost drawing that is touchable or draggable, then climbs to the first
// ancestor that is accepted. A touchable drawing thus hides a list behind it, but not a list that
// holds it.
DrawingBase* TouchRouter::nearestAt(Vec2 point, SceneWalk::Accept accept) const {
    DrawingBase* drawing =
        pickAt(point, [](const TouchHandlers& handlers) { return handlers.touchable() || handlers.drag; });
    // Nor does the search for a list that drags leave a claim.
    const DrawingBase* claim = claimant();
    // The climb stops just above the claimant, or past the root when there is none; reaching that
    // point means nobody.
    const DrawingBase* end = claim ? claim->m_parent : nullptr;
    while (drawing && drawing != end && !(drawing->m_handlers && accept(*drawing->m_handlers)))
        drawing = drawing->m_parent;
    return drawing == end ? nullptr : drawing;
}

void TouchRouter::wheel(Vec2 point, float notches) {
    if (m_fingerDown || notches == 0) return;
    const Handle<DrawingBase> target = scrollableAt(point);
    // Moving on to another target, or to none, lifts the wheel's finger from the old one first.
    if (target != m_wheel.target) endWheel();
    if (!target) return;

    // A live timer marks a drag in progress. Further notches then only add to the way that
    // remains: two quick notches make 160 units, less what was already covered.
    if (!m_wheel.timer) {
        const FineMillis now = Scheduler::getInstance().now();
        m_wheel = {.target = target, .point = point, .lastStep = now, .lastMove = now};
        m_wheel.timer = every(kEveryFrame, [this] { stepWheel(); });
        sendWheel(kFingerDown);
    }
    m_wheel.remaining += notches * kNotchDistance;
}

void TouchRouter::stepWheel() {
    const FineMillis now = Scheduler::getInstance().now();
    const FineMillis elapsed = now - std::exchange(m_wheel.lastStep, now);
    if (m_wheel.remaining != 0) {
        // The share depends on the time elapsed, not on the number of frames: of 80 units, 40
        // remain after 25 ms and 20 after 50 ms.
        const auto share = static_cast<float>(1 - std::exp2(-(elapsed / kWheelHalfLife)));
        // The last unit is covered in one step, since halving alone would not bring the rest to
        // exactly zero and the resting time would not start.
        const float step = std::abs(m_wheel.remaining) <= 1 ? m_wheel.remaining : m_wheel.remaining * share;
        m_wheel.remaining -= step;
        // Moves along both axes, so the same drag serves lists that scroll either way.
        m_wheel.point += {step, step};
        m_wheel.lastMove = now;
    }
    if (now - m_wheel.lastMove >= kWheelRest)
        endWheel();
    else
        sendWheel(kFingerMove);
}

void TouchRouter::endWheel() {
    if (!m_wheel.timer) return;
    // Destroyed before the up is sent, so that a callback which leads back here finds no timer and
    // no second up goes out. Any way still remaining is dropped, as the next wheel drag starts
    // from a new WheelDrag.
    m_wheel.timer.destroy();
    sendWheel(kFingerUp);
}

void TouchRouter::sendWheel(FingerAction action) {
    // The finger counts as over nothing, so that no list takes the wheel for a tap on an item.
    if (m_wheel.target) m_wheel.target->handlers().drag(makeTouch(action, m_wheel.point, m_wheel.target, nullptr));
}

} // namespace mj
