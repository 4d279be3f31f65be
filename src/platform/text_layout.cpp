/*
 * Turns UTF-8 text into lines of placed characters, and maps between byte offsets and points.
 * `layOutText` measures the text into one flat list, breaks that into lines, and places the lines
 * once the layout's final size is known. Characters carry their byte offsets from the measuring
 * on; `caretAt` and `offsetAt` search by these and by the placed positions, so both rely on lines
 * and characters staying in the order of the text.
 */
#include "platform/text_layout.h"

#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <utility>

namespace mj {
namespace {

// In font sizes. The baseline lies so that a Chinese character is centred in its line.
constexpr float kLineHeight = 1.25F;
constexpr float kBaselineBelowMiddle = 0.38F;
constexpr float kUnderlineBelowBaseline = 0.15F;
constexpr float kUnderlineThickness = 0.06F;

/// Keeps rounding errors from wrapping or widening a text that fits exactly.
constexpr float kSlack = 0.01F;

constexpr std::u32string_view kNeverStartsLine = U"，。、；：！？）》」』】”’…％,.;:!?)]%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘([";

struct Character {
    char32_t code = 0;
    std::size_t offset = 0;
    float width = 0;
};

/// The code that stands for the emoji sequence that starts at `first`, and how many characters it takes; the
/// character alone when it starts none, or when only a variation selector follows the picture.
std::pair<char32_t, std::size_t> pictureAt(std::span<const std::string_view> pieces, std::u32string_view codes,
                                           std::size_t first) {
    const std::size_t length = emojiSequenceLength(codes.substr(first));
    const auto parts = codes.substr(first + 1, length - 1);
    // Also true when nothing follows, as with an ordinary letter of length 1. A lone selector is
    // not taken into the picture but left for the caller's next step.
    if (std::ranges::all_of(parts, [](char32_t code) { return code == 0xfe0f; })) return {codes[first], 1};
    const std::string_view last = pieces[first + length - 1];
    // The pieces lie one after another in the same text, so the sequence's bytes run from the
    // start of its first piece to the end of its last.
    const auto sequence = emojiSequence({pieces[first].data(), last.data() + last.size()});
    return sequence ? std::pair{*sequence, length} : std::pair{codes[first], std::size_t{1}};
}

// Characters that are invisible are left out, so the offsets may have gaps. A line break stays in
// the list, without width, only when there may be several lines; `breakLines` then splits there.
std::vector<Character> measure(std::string_view text, const Font& font, bool multiLines) {
    std::vector<Character> characters;
    const std::vector<std::string_view> pieces = utf8Characters(text);
    std::u32string codes;
    codes.reserve(pieces.size());
    // One code for each piece, so that an index means the same character in both lists.
    for (const std::string_view bytes : pieces) codes.push_back(decodeUtf8(bytes).front());
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const auto offset = static_cast<std::size_t>(pieces[at].data() - text.data());
        char32_t code = codes[at];
        if (code == U'\t' || (code == U'\n' && !multiLines)) code = U' ';
        if (code == U'\n') {
            characters.push_back({code, offset, 0});
        } else if (!isInvisible(code)) {
            const auto [picture, length] = pictureAt(pieces, codes, at);
            // The loop itself steps over the last character of a sequence.
            at += length - 1;
            characters.push_back({picture, offset, advanceOf(font.face, picture) * font.size});
        }
    }
    return characters;
}

// Printable ASCII other than the space holds together, so "don't" stays whole, while a break is
// allowed on either side of a space and between two Chinese characters, unless the punctuation
// lists forbid it.
bool mayBreakBetween(char32_t before, char32_t after) {
    const auto inWord = [](char32_t code) { return code > U' ' && code <= U'~'; };
    return !(inWord(before) && inWord(after)) && kNeverStartsLine.find(after) == std::u32string_view::npos &&
           kNeverEndsLine.find(before) == std::u32string_view::npos;
}

/// How many of the characters make the next line: up to a line break, or the last good place within `width`.
std::size_t lineLength(std::span<const Character> characters, float width) {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].code == U'\n') return i;
        if (i > 0 && mayBreakBetween(characters[i - 1].code, characters[i].code)) lastBreak = i;
        used += characters[i].width;
        // With characters 10 wide and a width of 35, "ab cd" overflows at the c and breaks after
        // the space, giving 3. "abcde" has no good place and is cut before the d, also 3. The
        // first character is taken even when it is too wide, or `breakLines` would never get on. A
        // space does not overflow, so it stays on the line before.
        if (i > 0 && used > width + kSlack && characters[i].code != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return characters.size();
}

/// The lines, each at (0, 0).
std::vector<TextLine> breakLines(std::span<const Character> rest, std::size_t textSize, float width) {
    std::vector<TextLine> lines;
    const auto position = [&] { return rest.empty() ? textSize : rest.front().offset; };
    // Runs at least once, which gives an empty text its line. "a\n" gives two: bytes 0 to 1, and
    // an empty one at 2, because `more` is set before the line break is skipped.
    for (bool more = true; more;) {
        TextLine& line = lines.emplace_back(TextLine{.begin = position()});
        const std::size_t length = lineLength(rest, width);
        for (const Character& character : rest.first(length)) {
            line.characters.push_back({character.code, line.box.width, character.offset});
            line.box.width += character.width;
        }
        // Spaces at a wrap hang over the edge.
        if (length > 1) line.box.width = std::min(line.box.width, width);
        rest = rest.subspan(length);
        line.end = position();
        more = !rest.empty();
        if (more && rest.front().code == U'\n') rest = rest.subspan(1);
    }
    return lines;
}

} // namespace

float Font::lineHeight() const {
    return std::ceil(size * kLineHeight);
}

Rect TextLayout::underlineOf(const TextLine& line) const {
    return {line.box.x, line.baseline + font.size * kUnderlineBelowBaseline, line.box.width,
            font.size * kUnderlineThickness};
}

// Takes the last line that begins at or before the offset, so at a wrap the caret stands at the
// start of the next line. The first line is left out of the search and serves for offsets before
// its first character.
Rect TextLayout::caretAt(std::size_t offset) const {
    const TextLine& line =
        *(std::ranges::upper_bound(lines.begin() + 1, lines.end(), offset, {}, &TextLine::begin) - 1);
    const auto next = std::ranges::lower_bound(line.characters, offset, {}, &PlacedCharacter::offset);
    return {next == line.characters.end() ? line.box.right() : next->x, line.box.y, 0, line.box.height};
}

// A point above the text counts for the first line and one below it for the last. Within the line
// the middle of a character decides: for one from 10 to 20, x = 14 gives its own offset, and x =
// 16 goes on to the next.
std::size_t TextLayout::offsetAt(Vec2 point) const {
    const TextLine& line = *std::find_if(lines.begin(), lines.end() - 1,
                                         [point](const TextLine& each) { return point.y < each.box.bottom(); });
    const auto& characters = line.characters;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const float right = i + 1 < characters.size() ? characters[i + 1].x : line.box.right();
        if (point.x < (characters[i].x + right) / 2) return characters[i].offset;
    }
    return line.end;
}

TextLayout layOutText(std::string_view text, const Font& font, Size box, Align align, bool multiLines) {
    const float wrapWidth = multiLines && box.width > 0 ? box.width : std::numeric_limits<float>::infinity();
    TextLayout layout{font, box, breakLines(measure(text, font, multiLines), text.size(), wrapWidth)};

    const float lineHeight = font.lineHeight();
    const float height = lineHeight * static_cast<float>(layout.lines.size());
    layout.size.height = std::max(box.height, height);
    // Starting from a width of 0, a line of 57.005 gives 57; without the slack, rounding up would
    // make it 58. This has to finish before any line is aligned, since alignment uses the final
    // width.
    for (const TextLine& line : layout.lines)
        if (line.box.width > layout.size.width + kSlack) layout.size.width = std::ceil(line.box.width - kSlack);

    const Vec2 fractions = alignFractions(align);
    float top = (layout.size.height - height) * fractions.y;
    for (TextLine& line : layout.lines) {
        line.box = {(layout.size.width - line.box.width) * fractions.x, top, line.box.width, lineHeight};
        // At size 24 the line is 30 high and its baseline lies 15 + 9.12 = 24.12 below its top.
        line.baseline = top + lineHeight / 2 + font.size * kBaselineBelowMiddle;
        // Until here x counts from the start of the line; now it counts from the layout's left
        // edge, as `offsetAt` expects.
        for (PlacedCharacter& character : line.characters) character.x += line.box.x;
        top += lineHeight;
    }
    return layout;
}

} // namespace mj
