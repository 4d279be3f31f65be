// A drawing that shows a picture or a text, or one of several numbered frames.
#pragma once

#include "engine/drawing/drawing_base.h"
#include "engine/effects/effect.h"
#include "engine/res_base.h"

#include <memory>

namespace mj {

class DrawingImage : public DrawingBase {
public:
    /// `res` becomes frame 0 and gives the size. With a nine-`grid` the borders keep their width when it is resized.
    explicit DrawingImage(std::shared_ptr<ResBase> res, std::optional<Insets> grid = {});

    void addImage(std::shared_ptr<ResBase> res, int index);
    void removeImage(int index);
    void removeAllImage() {
        m_frames.clear();
        changed();
    }
    /// An index past the last frame shows the last one.
    virtual void setImageIndex(int index) { update(m_imageIndex, index); }
    int getImageIndex() const { return m_imageIndex; }
    /// The frame that shows now, which a prop may have chosen; null when there is none.
    ResBase* shownRes() const { return frame(look().imageIndex.value_or(m_imageIndex)); }

    void setGray(bool gray) { update(m_gray, gray); }
    bool isGray() const { return m_gray; }
    /// Flips the picture within its box; the children stay as they are.
    void setMirror(bool mirrorX, bool mirrorY) { update(m_mirror, {mirrorX ? -1.0F : 1.0F, mirrorY ? -1.0F : 1.0F}); }

    /// See effects/effects.h. A new effect ends what was started in the `effectScope` of the former one.
    void setEffect(Effect effect);
    /// Counts as a change, so a reference to it is not kept.
    Effect& effect() {
        changed();
        return m_effect;
    }
    const Effect& effect() const { return m_effect; }
    Scope& effectScope() { return m_effectScope; }

    const std::optional<Insets>& grid() const { return m_grid; }
    Size getOriginSize() const override { return m_originSize; }
    /// The natural size that frame 0 has now.
    Size getResSize() const;

protected:
    void drawSelf(const DrawContext& context) const override;

private:
    ResBase* frame(int index) const;

    std::vector<std::shared_ptr<ResBase>> m_frames;
    std::optional<Insets> m_grid;
    Size m_originSize;
    Vec2 m_mirror{1, 1};
    Effect m_effect;
    Scope m_effectScope{*this};
    int m_imageIndex = 0;
    bool m_gray = false;
};

} // namespace mj
