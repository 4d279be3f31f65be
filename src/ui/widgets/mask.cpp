/*
 * Draws a picture through the shape of a second one and can lay that shape over it as a
 * half-transparent black veil. Both are children that fill the node.
 */
#include "ui/widgets/mask.h"

#include "engine/drawing/stage.h"

namespace mj {
namespace {

constexpr float kVeilOpacity = 0.6F;

class ShapedImage : public Image {
public:
    ShapedImage(const std::string& file, const std::string& shapeFile)
        : Image(file, {}, {}, kFilterLinear), m_shape(shapeFile, {}, kFilterLinear) {}

private:
    void drawSelf(const DrawContext& context) const override {
        DrawContext shaped = context;
        // Set on a copy of the context, so the shape applies to this one draw and not to what is
        // drawn afterwards.
        shaped.paint.shape = &m_shape.sprite();
        Image::drawSelf(shaped);
    }

    ResImage m_shape;
};

} // namespace

Mask::Mask(const std::string& imageFile, const std::string& imageMask) {
    // Both handles stay null, which is why the methods below test them first.
    if (imageFile.empty() || imageMask.empty()) return;
    m_profileImage = add<ShapedImage>(imageFile, imageMask);
    setSize(m_profileImage->getSize());
    // The node has taken the picture's size by now, so filling it keeps that size.
    m_profileImage->setFillParent(true, true);

    m_maskImage = add<Image>(imageMask);
    m_maskImage->setFillParent(true, true);
    m_maskImage->setColor(kBlack);
    m_maskImage->setTransparency(kVeilOpacity);
    m_maskImage->hide();
}

void Mask::setFile(std::string file) {
    if (m_profileImage) m_profileImage->setFile(std::move(file));
}

void Mask::setGray(bool gray) {
    if (m_profileImage) m_profileImage->setGray(gray);
}

void Mask::setMaskVisible(bool visible) {
    if (m_maskImage) m_maskImage->setVisible(visible);
}

Size Mask::getRealSize() const {
    return getSize() * Stage::getInstance().layoutScale();
}

} // namespace mj
