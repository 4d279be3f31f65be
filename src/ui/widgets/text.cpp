#include "ui/widgets/text.h"

#include "ui/tool_kit.h"

namespace mj {
namespace {

/// The prop slot of the shrinking of a line too wide.
constexpr int kFitSlot = 1;

} // namespace

std::string textOrSpace(std::string text) {
    return text.empty() ? " " : std::move(text);
}

Text::Text(const TextParams& params)
    : Text(std::make_shared<ResText>(textOrSpace(params.text), Size{params.width, params.height}, params.style())) {}

void Text::setText(std::string text, std::optional<float> width, std::optional<float> height,
                   std::optional<Color> color) {
    m_res->setText(textOrSpace(std::move(text)), width, height, color);
    setSize(m_res->getSize());
}

float Text::linesMiddle() const {
    const std::vector<TextLine>& lines = m_res->layout().lines;
    return (lines.front().box.y + lines.back().box.bottom()) / 2;
}

void fitText(Text& text, const std::string& line, float room) {
    text.setText(line, 0);
    text.removeProp(kFitSlot);
    const float width = text.getSize().width;
    if (width <= room) return;
    // Measured afresh, the box is as wide as the line, so the point of it that its alignment holds is the one to keep.
    const Pivot kept{alignFractions(text.getAlign()).x * width, text.linesMiddle()};
    text.addPropScaleSolid(kFitSlot, room / width, room / width, kept);
}

void cutToFit(Text& text, std::string_view line, std::size_t bytes, float room) {
    for (std::size_t cut = bytes;; --cut) {
        text.setText(ToolKit::subStr(line, cut), 0);
        if (cut <= 1 || text.getSize().width <= room) return;
    }
}

} // namespace mj
