// A text of several lines in a frame of its own, which scrolls when the text is taller than the frame.
#pragma once

#include "ui/widgets/scrollable_node.h"
#include "ui/widgets/text.h"

namespace mj {

/// Made with a height of 0 it is as tall as its text; a later text then scrolls within that height unless 0 is asked
/// for again. Like every text widget it never holds the empty text.
class TextView : public ScrollableNode {
public:
    explicit TextView(const TextParams& params);

    /// For the views made afterwards; without an argument 8 units.
    static void setDefaultScrollBarWidth(std::optional<float> width = {});
    /// Without an argument the class-wide width.
    void setScrollBarWidth(std::optional<float> width) override;

    /// What is not given stays as it is.
    virtual void setText(std::string text, std::optional<float> width = {}, std::optional<float> height = {},
                         std::optional<Color> color = {});
    virtual std::string getText() const { return m_str; }
    Color getTextColor() const { return m_res->getColor(); }
    /// The picture of the text, which scrolling moves.
    const DrawingImage& textImage() const { return *m_drawing; }

    void setFillParent(bool fillWidth, bool fillHeight) override;

    float getFrameLength() const override { return getSize().height; }
    float getViewLength() const override { return m_drawing ? m_drawing->getSize().height : 0; }
    float getUnitLength() const override { return 1; }

protected:
    bool needScroller() const override { return true; }
    void reviseSize() override;
    void onScroll(const ScrollReport& report) override;
    void onScrollerChanged() override;
    /// A subclass that takes taps itself keeps its own touch callback.
    virtual bool takesTaps() const { return false; }
    const ResText& res() const { return *m_res; }

private:
    void rerender();

    std::string m_str;
    std::shared_ptr<ResText> m_res;
    Handle<DrawingImage> m_drawing;
};

} // namespace mj
