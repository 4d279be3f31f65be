#include "ui/widgets/text.h"

namespace mj {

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

} // namespace mj
