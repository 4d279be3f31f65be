/*
 * Walks the tree recursively, handing each child the matrix and tint worked out for its parent.
 * With a memory, draw first tries repeat, which copies the drawing's span of the previous list;
 * failing that, drawFresh and drawContent walk it, and draw notes the new span for the next
 * recording. Revisions seen on the way are gathered in the memory, in walking order, and decide
 * whether a span still holds. The pick goes through the same draw order backwards.
 */
#include "engine/drawing/scene_walk.h"

#include "engine/drawing/touch_handlers.h"
#include "platform/renderer.h"

#include <algorithm>
#include <span>

namespace mj {

// The look still supplies size, clip and image index; only the place and the tint are left at
// their defaults.
void SceneWalk::drawAlone(Renderer& renderer, const DrawingBase& drawing, SceneMemory* memory) {
    drawContent(renderer, memory, drawing, drawing.look(), {}, {});
}

void SceneWalk::draw(Renderer& renderer, SceneMemory* memory, const DrawingBase& drawing, const Matrix& parent,
                     const Tint& parentTint) {
    if (!memory) return drawFresh(renderer, memory, drawing, parent, parentTint);
    if (repeat(renderer, *memory, drawing, parent, parentTint)) return;

    const Renderer::Mark begin = renderer.mark();
    const Renderer::Setting setting = renderer.setting();
    const std::size_t firstSeen = memory->m_seen.size();
    // Noted before the walk, so that the drawing's own revision comes first in its span.
    see(*memory, drawing.m_revision);
    // The flag now speaks for this drawing alone, while the outer value is set aside. Descendants
    // that change while drawn set it again during the walk.
    const bool outerChanging =
        std::exchange(memory->m_changing, drawing.changesWhileDrawn() || masked(drawing) || drawing.hasLiveProps());
    drawFresh(renderer, memory, drawing, parent, parentTint);
    // Reads the result for this subtree and at the same time merges it into the outer flag, so
    // that one changing drawing keeps all its ancestors from being recorded, but not its siblings.
    const bool changing = std::exchange(memory->m_changing, outerChanging || memory->m_changing);

    // Without a new part, m_partRecording keeps an older number, and the next frame walks this
    // drawing again.
    if (changing) return;
    drawing.m_partRecording = memory->m_recording;
    drawing.m_part = static_cast<std::uint32_t>(memory->m_parts.size());
    memory->m_parts.push_back({.parent = parent,
                               .tint = parentTint,
                               .setting = setting,
                               .begin = begin,
                               .end = renderer.mark(),
                               .firstSeen = firstSeen,
                               .lastSeen = memory->m_seen.size()});
}

bool SceneWalk::repeat(Renderer& renderer, SceneMemory& memory, const DrawingBase& drawing, const Matrix& parent,
                       const Tint& parentTint) {
    // The number must match before m_part is used, since it is an index into the parts of that one
    // recording.
    if (memory.m_previousRecording == 0 || drawing.m_partRecording != memory.m_previousRecording) return false;
    const RecordedPart* part = &memory.m_previousParts[drawing.m_part];
    // These three come from outside the subtree, so no revision within it would tell of their
    // change.
    if (part->parent != parent || part->tint != parentTint || part->setting != renderer.setting()) return false;
    if (!renderer.endsLike(*memory.m_previous, part->begin)) return false;
    // A drawing comes before what it draws, so a drawing that left the subtree, and may be gone, is never reached:
    // its leaving changed the one that held it.
    const auto seen = std::span(memory.m_previousSeen).subspan(part->firstSeen, part->lastSeen - part->firstSeen);
    for (const SceneMemory::Seen& each : seen)
        if (each.revision->value() != each.value) return false;

    const Renderer::Mark begin = renderer.mark();
    const std::size_t firstSeen = memory.m_seen.size();
    renderer.repeat(*memory.m_previous, part->begin, part->end);
    // Carries the revisions over, so that the next recording can check and copy this span in turn.
    // Only the top drawing gets the new number: if recording 7 copies it, its descendants still
    // say 6, and should recording 8 have to walk it, they are walked too.
    memory.m_seen.insert(memory.m_seen.end(), seen.begin(), seen.end());
    drawing.m_partRecording = memory.m_recording;
    drawing.m_part = static_cast<std::uint32_t>(memory.m_parts.size());
    memory.m_parts.push_back({.parent = parent,
                              .tint = parentTint,
                              .setting = part->setting,
                              .begin = begin,
                              .end = renderer.mark(),
                              .firstSeen = firstSeen,
                              .lastSeen = memory.m_seen.size()});
    ++memory.m_copied;
    return true;
}

void SceneWalk::drawFresh(Renderer& renderer, SceneMemory* memory, const DrawingBase& drawing, const Matrix& parent,
                          const Tint& parentTint) {
    const Look look = drawing.look();
    const Tint tint = parentTint * look.ownTint * look.tint;
    // Ends the walk for the children too. A positive alpha in the colour offset is enough to go on
    // at zero tint.
    if (tint.a <= 0 && drawing.m_colorOffset.a <= 0) return;

    const bool isMasked = masked(drawing);
    if (isMasked) pushMask(renderer, drawing, parent);
    drawContent(renderer, memory, drawing, look, drawing.placeIn(parent, look), tint);
    if (isMasked) renderer.popMask();
}

void SceneWalk::drawContent(Renderer& renderer, SceneMemory* memory, const DrawingBase& drawing, const Look& look,
                            const Matrix& matrix, const Tint& tint) {
    // The children lie apart in memory, and the walk would wait for each in turn: asked for at once, while this one
    // draws, the parts of them that it reads first arrive together.
    const std::vector<DrawingBase*>& children = drawing.drawOrder();
    for (const DrawingBase* child : children) {
        __builtin_prefetch(child);
        __builtin_prefetch(&child->m_visible);
        __builtin_prefetch(&child->m_box);
        __builtin_prefetch(&child->m_matrix);
    }
    if (look.clip) renderer.pushClip(*look.clip, matrix);
    // Packing suppresses only the node's own content. The children are still visited, which lets a
    // snapshot among them show.
    if (!drawing.m_packed) {
        const Paint paint{.tint = tint, .offset = drawing.m_colorOffset, .blend = drawing.m_blend};
        drawing.drawSelf({renderer, look.size, matrix, paint, look.imageIndex, memory});
    }
    for (const DrawingBase* child : children) {
        if (child->m_visible && !child->m_isMask)
            draw(renderer, memory, *child, matrix, tint);
        else if (memory)
            // Not drawn, but what it records would change if it were.
            see(*memory, child->m_revision);
    }
    if (look.clip) renderer.popClip();
}

// Reached only through draw, hence for a child of some drawing, so m_parent is set. The mask is
// drawn without a memory, because a masked drawing is never kept as a part, and with the default
// tint.
void SceneWalk::pushMask(Renderer& renderer, const DrawingBase& drawing, const Matrix& parent) {
    const DrawingBase& mask = *drawing.m_mask;
    // Found by way of the masked drawing's parent, because in a snapshot the surface is not the screen.
    Matrix maskParent = parent;
    // Siblings share the matrix at hand. Otherwise the step between the two parents is measured on
    // the screen and applied to it: with the parents at x 100 and 130, and this walk's parent at
    // 0, the mask's parent lands at 30. If the matrix cannot be inverted, the masked drawing's
    // parent stands in.
    if (mask.m_parent != drawing.m_parent) {
        const Matrix onScreen = drawing.m_parent->surfaceMatrix();
        if (onScreen.invertible()) maskParent = parent * onScreen.inverse() * mask.m_parent->surfaceMatrix();
    }
    const Look look = mask.look();
    renderer.pushMask([&] { drawContent(renderer, nullptr, mask, look, mask.placeIn(maskParent, look), {}); });
}

// Tries the children before the drawing itself, since they are drawn over it. Packed drawings can
// still be hit, as m_packed plays no part here.
DrawingBase* SceneWalk::pick(DrawingBase& drawing, Vec2 point, Accept accept, const Matrix& parent) {
    if (!drawing.m_visible || !drawing.m_pickable) return nullptr;
    const bool candidate = drawing.m_handlers && accept(*drawing.m_handlers);
    // A leaf that is not accepted is dropped before any matrix is worked out.
    if (!candidate && drawing.m_children.empty()) return nullptr;

    const Look look = drawing.look();
    const Matrix matrix = drawing.placeIn(parent, look);
    // A drawing flattened to nothing, for instance by a scale of zero, cannot be hit, and neither
    // can its children.
    if (!matrix.invertible()) return nullptr;
    const Vec2 local = matrix.inverse().apply(point);
    // The clip cuts off the children as well, whereas the box tested at the end limits only the
    // drawing itself. A child that sticks out of its parent's box can therefore be hit.
    if (look.clip && !look.clip->contains(local)) return nullptr;

    const auto& children = drawing.drawOrder();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (DrawingBase* hit = pick(**child, point, accept, matrix)) return hit;
    return candidate && Rect::at({}, look.size).contains(local) ? &drawing : nullptr;
}

// Leaves out each node's own m_packImage with its subtree, so the snapshot goes on being drawn
// while the nodes it stands for are not.
void SceneWalk::setPacked(DrawingBase& drawing, bool packed) {
    drawing.update(drawing.m_packed, packed);
    for (DrawingBase* child : drawing.m_children)
        if (child != drawing.m_packImage.get()) setPacked(*child, packed);
}

} // namespace mj
