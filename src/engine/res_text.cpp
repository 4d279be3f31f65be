/*
 * Lays a text out whenever its content is set, and draws the stored layout stretched and tinted.
 * Style values left out are read from `TextDefaults` at construction, so a later change of the
 * defaults does not reach a text that exists.
 */
#include "engine/res_text.h"

#include "platform/renderer.h"

#include <utility>

namespace mj {
namespace {

// A size below 1 becomes 1. The underlined font is the sans face with a line, not a face of its
// own.
Font fontOf(const TextStyle& style) {
    const TextDefaults& defaults = TextDefaults::getInstance();
    const std::string name = style.fontName.value_or(defaults.fontName);
    return {.size = static_cast<float>(std::max(1, style.fontSize.value_or(defaults.fontSize))),
            .face = name == kFontTitle ? Typeface::Title : Typeface::Sans,
            .underline = name == kFontTextUnderLine};
}

} // namespace

// `m_layout` is built from `m_str`, `m_align` and `m_multiLines`, so it must stay declared after
// them.
ResText::ResText(std::string str, Size box, const TextStyle& style)
    : m_str(std::move(str)), m_color(style.color.value_or(TextDefaults::getInstance().color)),
      m_align(style.align.value_or(TextDefaults::getInstance().align)), m_multiLines(style.multiLines),
      m_layout(layOutText(m_str, fontOf(style), box, m_align, m_multiLines == kTextMultiLines)) {}

void ResText::setDefaultColor(Color color) {
    TextDefaults::getInstance().color = color;
}

void ResText::setDefaultFontNameAndSize(std::string fontName, int fontSize) {
    TextDefaults::getInstance().fontName = std::move(fontName);
    TextDefaults::getInstance().fontSize = fontSize;
}

void ResText::setDefaultTextAlign(Align align) {
    TextDefaults::getInstance().align = align;
}

void ResText::setText(std::string str, std::optional<float> width, std::optional<float> height,
                      std::optional<Color> color) {
    m_str = std::move(str);
    m_color = color.value_or(m_color);
    // Read from the old layout, so this comes before the new one is made. As the box is a minimum,
    // a shorter text does not shrink by itself: 200 wide stays at least 200.
    const Size box{width.value_or(getWidth()), height.value_or(getHeight())};
    m_layout = layOutText(m_str, m_layout.font, box, m_align, m_multiLines == kTextMultiLines);
    changed();
}

void ResText::draw(Renderer& renderer, Size size, const Matrix& matrix, const Paint& paint,
                   const std::optional<Insets>& /*grid*/) const {
    if (size.empty() || m_layout.size.empty()) return;
    Tint ink = Tint::of(m_color);
    // A copy, as the grey flag is cleared once the ink has taken it on. An ink of red 1 alone
    // becomes 0.299 in each channel.
    Paint colored = paint;
    // Glyphs are white, so it is the ink that must turn grey.
    if (std::exchange(colored.gray, false)) ink.r = ink.g = ink.b = 0.299F * ink.r + 0.587F * ink.g + 0.114F * ink.b;
    colored.tint = ink * paint.tint;
    renderer.drawText(m_layout, matrix * Matrix::scaling(size.width / getWidth(), size.height / getHeight()), colored);
}

} // namespace mj
