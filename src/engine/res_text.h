// A text, measured as soon as it is set.
#pragma once

#include "base/global.h"
#include "engine/res_base.h"
#include "platform/text_layout.h"

#include <string>

namespace mj {

/// Font names. Any other name gives the default font.
inline constexpr const char* kDefaultFontName = "";
inline constexpr const char* kFontTextUnderLine = "underline";
inline constexpr const char* kFontTitle = "title";

inline constexpr int kDefaultFontSize = 24;
inline constexpr Color kDefaultTextColor = kBlack;

enum class TextLines : std::uint8_t { kTextSingleLine = 0, kTextMultiLines = 1 };
using enum TextLines;

/// What is left out takes the default of `TextDefaults`.
struct TextStyle {
    std::optional<Align> align{};
    std::optional<std::string> fontName{};
    std::optional<int> fontSize{};
    std::optional<Color> color{};
    TextLines multiLines = kTextSingleLine;
};

struct TextDefaults : Singleton<TextDefaults> {
    Align align = kAlignLeft;
    std::string fontName = kDefaultFontName;
    int fontSize = kDefaultFontSize;
    Color color = kDefaultTextColor;
};

class ResText : public ResBase {
public:
    /// The box is a minimum: one line grows in width, several lines grow in height.
    explicit ResText(std::string str, Size box = {}, const TextStyle& style = {});

    static void setDefaultColor(Color color);
    static void setDefaultFontNameAndSize(std::string fontName, int fontSize);
    static void setDefaultTextAlign(Align align);

    /// What is not given stays; for width and height that is the size measured last, not the box first asked for.
    void setText(std::string str, std::optional<float> width = {}, std::optional<float> height = {},
                 std::optional<Color> color = {});
    const std::string& getText() const { return m_str; }
    Color getColor() const { return m_color; }
    /// Lines and caret positions.
    const TextLayout& layout() const { return m_layout; }

    Size getSize() const override { return m_layout.size; }
    void draw(Renderer& renderer, Size size, const Matrix& matrix, const Paint& paint,
              const std::optional<Insets>& grid) const override;

private:
    std::string m_str;
    Color m_color;
    Align m_align;
    TextLines m_multiLines;
    TextLayout m_layout;
};

} // namespace mj
