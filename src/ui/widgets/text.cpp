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

void fitText(Text& text, const std::string& line, float room) {
    text.setText(line, 0);
    text.removeProp(kFitSlot);
    const float width = text.getSize().width;
    if (width > room) text.addPropScaleSolid(kFitSlot, room / width, room / width);
}

void cutToFit(Text& text, std::string_view line, std::size_t bytes, float room) {
    for (std::size_t cut = bytes;; --cut) {
        text.setText(ToolKit::subStr(line, cut), 0);
        if (cut <= 1 || text.getSize().width <= room) return;
    }
}

} // namespace mj
