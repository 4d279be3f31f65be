// Measures text, breaks it into lines and places it in its box.
#pragma once

#include "platform/fonts.h"
#include "platform/geometry.h"

#include <string_view>
#include <vector>

namespace mj {

struct Font {
    float size = 24;
    Typeface face = Typeface::Sans;
    bool underline = false;

    float lineHeight() const;
};

struct PlacedCharacter {
    char32_t code = 0;
    float x = 0;
    /// Where it starts in the UTF-8 text.
    std::size_t offset = 0;
};

struct TextLine {
    Rect box;
    float baseline = 0;
    /// The line's bytes in the UTF-8 text, without the line break.
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<PlacedCharacter> characters;
};

struct TextLayout {
    Font font;
    Size size;
    /// At least one, also for an empty text.
    std::vector<TextLine> lines;

    /// The glyphs that were drawn last, character by character over all lines, so that drawing the same text again
    /// looks none of them up. Each is checked against the character, face and size it
    /// stands for.
    struct DrawnGlyph {
        char32_t code = 0;
        Typeface face = Typeface::Sans;
        int pixelSize = 0;
        const Glyph* glyph = nullptr;
    };
    mutable std::vector<DrawnGlyph> drawnGlyphs;

    Rect underlineOf(const TextLine& line) const;
    /// A rectangle of no width where a caret before the byte at `offset` stands.
    Rect caretAt(std::size_t offset) const;
    /// The byte offset of the caret position nearest to the point.
    std::size_t offsetAt(Vec2 point) const;
};

/// The box is a minimum. A single line, in which a line break counts as a space, grows in width. Several lines wrap
/// at the box's width (unless that is 0) and grow in height.
TextLayout layOutText(std::string_view text, const Font& font, Size box = {}, Align align = kAlignLeft,
                      bool multiLines = false);

} // namespace mj
