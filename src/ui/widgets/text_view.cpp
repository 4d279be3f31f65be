/*
 * Lays out a text of several lines as one picture and lets a scroller move that picture within the
 * node's frame. After construction, a change of text or box goes through `setText`, which updates
 * the text resource first, because the picture, and a frame without a height of its own, take
 * their size from it. Scroll reports arrive in `onScroll`, which shifts the picture and leaves the
 * frame alone.
 */
#include "ui/widgets/text_view.h"

#include "ui/ui_config.h"

namespace mj {

TextView::TextView(const TextParams& params)
    : ScrollableNode(kVertical, UIConfig::defaults().textViewScrollBarWidth), m_str(textOrSpace(params.text)) {
    TextStyle style = params.style();
    style.multiLines = kTextMultiLines;
    // One size larger than asked, as the views have always been drawn.
    style.fontSize = params.size + 1;
    m_res = std::make_shared<ResText>(m_str, Size{params.width, params.height}, style);
    auto& drawing = create<DrawingImage>(*this, m_res);
    DrawingBase::addChild(drawing);
    m_drawing = drawing;
    const Size image = m_res->getSize();
    // A side of 0 or less takes the picture's measure: 300 by 0 with a text 60 high gives a frame
    // of 300 by 60.
    Node::setSize(params.width > 0 ? params.width : image.width, params.height > 0 ? params.height : image.height);
}

void TextView::setDefaultScrollBarWidth(std::optional<float> width) {
    UIConfig::setTextViewScrollBarWidth(width.value_or(WidgetDefaults::kScrollBarWidth));
}

void TextView::setScrollBarWidth(std::optional<float> width) {
    ScrollableNode::setScrollBarWidth(width.value_or(UIConfig::defaults().textViewScrollBarWidth));
}

void TextView::setText(std::string text, std::optional<float> width, std::optional<float> height,
                       std::optional<Color> color) {
    m_str = textOrSpace(std::move(text));
    const float boxWidth = width.value_or(getSize().width);
    const float boxHeight = height.value_or(getSize().height);
    m_res->setText(m_str, boxWidth, boxHeight, color);
    m_drawing->setSize(m_res->getSize());
    ScrollableNode::setSize(boxWidth, boxHeight > 0 ? boxHeight : m_res->getSize().height);
}

void TextView::setFillParent(bool fillWidth, bool fillHeight) {
    ScrollableNode::setFillParent(fillWidth, fillHeight);
    rerender();
}

void TextView::reviseSize() {
    ScrollableNode::reviseSize();
    rerender();
}

// The qualified call keeps to this class's `setText`, so a subclass's override does not run when
// only the box changes.
void TextView::rerender() {
    // What is shown stays as it is, a field's hint included; only the box is new.
    TextView::setText(m_str);
}

void TextView::onScroll(const ScrollReport& report) {
    ScrollableNode::onScroll(report);
    m_drawing->setPos(m_drawing->getPos().x, static_cast<float>(report.offset));
}

void TextView::onScrollerChanged() {
    // Without a scroller the view lets touches through, as a label does.
    if (getScroller()) {
        // The scroller is looked up at each touch instead of being captured, so the callback never
        // holds one that has since been replaced.
        setEventScroll([this](const Touch& touch) {
            if (Scroller* scroller = getScroller()) scroller->onEventTouch(touch);
        });
        if (!takesTaps()) setEventTouch([] {});
    } else {
        setEventScroll(nullptr);
        if (!takesTaps()) setEventTouch(nullptr);
    }
}

} // namespace mj
