#include "engine/drawing/scene_walk.h"

#include "engine/drawing/touch_handlers.h"
#include "platform/renderer.h"

namespace mj {

void SceneWalk::drawAlone(Renderer& renderer, const DrawingBase& drawing) {
    drawContent(renderer, drawing, drawing.look(), {}, {});
}

void SceneWalk::draw(Renderer& renderer, const DrawingBase& drawing, const Matrix& parent, const Tint& parentTint) {
    const Look look = drawing.look();
    const Tint tint = parentTint * look.ownTint * look.tint;
    if (tint.a <= 0 && drawing.m_colorOffset.a <= 0) return;

    const bool masked = drawing.m_mask && drawing.m_mask->m_parent;
    if (masked) pushMask(renderer, drawing, parent);
    drawContent(renderer, drawing, look, drawing.placeIn(parent, look), tint);
    if (masked) renderer.popMask();
}

void SceneWalk::drawContent(Renderer& renderer, const DrawingBase& drawing, const Look& look, const Matrix& matrix,
                            const Tint& tint) {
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
    if (!drawing.m_packed) {
        const Paint paint{.tint = tint, .offset = drawing.m_colorOffset, .blend = drawing.m_blend};
        drawing.drawSelf({renderer, look.size, matrix, paint, look.imageIndex});
    }
    for (const DrawingBase* child : children)
        if (child->m_visible && !child->m_isMask) draw(renderer, *child, matrix, tint);
    if (look.clip) renderer.popClip();
}

void SceneWalk::pushMask(Renderer& renderer, const DrawingBase& drawing, const Matrix& parent) {
    const DrawingBase& mask = *drawing.m_mask;
    // Found by way of the masked drawing's parent, because in a snapshot the surface is not the screen.
    Matrix maskParent = parent;
    if (mask.m_parent != drawing.m_parent) {
        const Matrix onScreen = drawing.m_parent->surfaceMatrix();
        if (onScreen.invertible()) maskParent = parent * onScreen.inverse() * mask.m_parent->surfaceMatrix();
    }
    const Look look = mask.look();
    renderer.pushMask([&] { drawContent(renderer, mask, look, mask.placeIn(maskParent, look), {}); });
}

DrawingBase* SceneWalk::pick(DrawingBase& drawing, Vec2 point, Accept accept, const Matrix& parent) {
    if (!drawing.m_visible || !drawing.m_pickable) return nullptr;
    const bool candidate = drawing.m_handlers && accept(*drawing.m_handlers);
    if (!candidate && drawing.m_children.empty()) return nullptr;

    const Look look = drawing.look();
    const Matrix matrix = drawing.placeIn(parent, look);
    if (!matrix.invertible()) return nullptr;
    const Vec2 local = matrix.inverse().apply(point);
    if (look.clip && !look.clip->contains(local)) return nullptr;

    const auto& children = drawing.drawOrder();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (DrawingBase* hit = pick(**child, point, accept, matrix)) return hit;
    return candidate && Rect::at({}, look.size).contains(local) ? &drawing : nullptr;
}

void SceneWalk::setPacked(DrawingBase& drawing, bool packed) {
    drawing.m_packed = packed;
    for (DrawingBase* child : drawing.m_children)
        if (child != drawing.m_packImage.get()) setPacked(*child, packed);
}

} // namespace mj
