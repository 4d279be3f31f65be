/*
 * Keeps numbered frames in a vector whose slots may be null, and draws the one that the context or
 * else the set index picks. Frame 0 gives the natural size, which is stored once at construction.
 */
#include "engine/drawing/drawing_image.h"

#include <algorithm>

namespace mj {

// getResSize reads m_frames, so that member must stay declared before m_originSize.
DrawingImage::DrawingImage(std::shared_ptr<ResBase> res, std::optional<Insets> grid)
    : m_frames{std::move(res)}, m_grid(grid), m_originSize(getResSize()) {
    setSize(m_originSize);
}

void DrawingImage::addImage(std::shared_ptr<ResBase> res, int index) {
    if (index < 0) return;
    // With two frames, adding at index 4 leaves slots 2 and 3 null.
    if (index >= std::ssize(m_frames)) m_frames.resize(index + 1);
    m_frames[index] = std::move(res);
    changed();
}

void DrawingImage::removeImage(int index) {
    // The slot is emptied, not erased, so later frames keep their numbers. Null slots at the end
    // are then trimmed, so that an index past the end is clamped to a real frame.
    if (index >= 0 && index < std::ssize(m_frames)) m_frames[index].reset();
    while (!m_frames.empty() && !m_frames.back()) m_frames.pop_back();
    changed();
}

void DrawingImage::setEffect(Effect effect) {
    m_effectScope.reset();
    m_effect = std::move(effect);
    changed();
}

Size DrawingImage::getResSize() const {
    const ResBase* res = frame(0);
    return res ? res->getSize() : Size{};
}

ResBase* DrawingImage::frame(int index) const {
    if (m_frames.empty()) return nullptr;
    return m_frames[std::clamp(index, 0, static_cast<int>(m_frames.size()) - 1)].get();
}

void DrawingImage::drawSelf(const DrawContext& context) const {
    const ResBase* res = frame(context.imageIndex.value_or(m_imageIndex));
    if (!res) return;
    context.shows(*res);
    Paint paint = context.paint;
    paint.gray = m_gray;
    const bool mirrored = m_mirror.x != 1 || m_mirror.y != 1;
    // Mirroring about the centre of the box keeps the picture inside it.
    const Matrix matrix =
        mirrored ? context.matrix * Matrix::scaling(m_mirror.x, m_mirror.y, Rect::at({}, context.size).center())
                 : context.matrix;
    drawWithEffect(m_effect, *res, context.renderer, context.size, matrix, paint, m_grid);
}

} // namespace mj
