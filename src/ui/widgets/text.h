// A label: `add<Text>(TextParams{.text = nick, .size = 28, .color = kBrown})`.
#pragma once

#include "engine/drawing/drawing_image.h"
#include "engine/res_text.h"

namespace mj {

/// The house colours of text: brown on paper, cream on colour.
inline constexpr Color kBrown{0x5a, 0x34, 0x20};
inline constexpr Color kCream{0xff, 0xf3, 0xc9};

/// What every text widget is made from.
struct TextParams {
    std::string text{};
    int size = kDefaultFontSize;
    /// The smallest box; the text is aligned within it, and makes it grow if it has to.
    float width = 0;
    float height = 0;
    Align align = kAlignLeft;
    Color color = kWhite;
    std::string font = kDefaultFontName;
    /// Breaks lines at `width`, and grows in height instead.
    bool wrap = false;

    TextStyle style() const { return {align, font, size, color, wrap ? kTextMultiLines : kTextSingleLine}; }
};

/// A text widget never holds the empty text, but one space in its place.
std::string textOrSpace(std::string text);

class Text : public DrawingImage {
public:
    explicit Text(const TextParams& params);

    /// What is not given stays, so the box never shrinks by itself: a `width` of 0 measures afresh.
    virtual void setText(std::string text, std::optional<float> width = {}, std::optional<float> height = {},
                         std::optional<Color> color = {});
    virtual std::string getText() const { return m_res->getText(); }
    void setTextColor(Color color) { Text::setText(Text::getText(), {}, {}, color); }
    Color getTextColor() const { return m_res->getColor(); }
    /// Halfway from the top of its first line to the bottom of its last, down from the top of its box.
    float linesMiddle() const;

protected:
    const ResText& res() const { return *m_res; }

private:
    explicit Text(const std::shared_ptr<ResText>& res) : DrawingImage(res), m_res(res) {}

    std::shared_ptr<ResText> m_res;
};

/// Shows `line` in `text`, drawn smaller when it is wider than `room`. The shrinking takes prop slot 1, and keeps the
/// middle of the line where it was, and the end of it by which the text is placed: the left end of a text aligned to
/// the left of its parent, the right end of one aligned to the right, the centre of one centred.
void fitText(Text& text, const std::string& line, float room);

/// Shows `line` cut to `bytes` as `ToolKit::subStr` cuts it, and cut shorter while it is wider than `room`: a nickname
/// of wide letters, whose bytes make a longer line than those of Chinese characters, still ends within its place.
void cutToFit(Text& text, std::string_view line, std::size_t bytes, float room);

} // namespace mj
