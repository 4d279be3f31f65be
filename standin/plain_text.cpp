/*
 * Finds the first fault in a text: the encoding is judged first, then the code points from left to
 * right. isPlainText asks textFault and adds no rule of its own, so a rule changed there holds for
 * both.
 */
#include "standin/plain_text.h"

#include "base/text.h"

namespace mj::standin {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200d;

bool isEmoji(char32_t code) {
    // U+FE0F counts as an emoji because it may stand between a picture and the joiner: in U+2764
    // U+FE0F U+200D U+1F525 it is the joiner's left neighbour, and without it here that joiner
    // would be Invisible.
    return (code >= 0x1f000 && code <= 0x1faff) || (code >= 0x2600 && code <= 0x27bf) ||
           (code >= 0x2b00 && code <= 0x2bff) || code == 0xfe0f;
}

bool isControl(char32_t code, Lines lines) {
    if (code == '\n' || code == '\r' || code == '\t') return lines == Lines::One;
    return code < 0x20 || (code >= 0x7f && code <= 0x9f); // ESC among them
}

bool isHiddenMark(char32_t code) {
    return code == 0x061c || code == 0x200e || code == 0x200f || (code >= 0x202a && code <= 0x202e) ||
           (code >= 0x2066 && code <= 0x2069) // direction marks, embeddings, isolates
           || (code >= 0x200b && code <= 0x200d) || (code >= 0x2060 && code <= 0x2064) || code == 0x180e ||
           code == 0xfeff                       // zero-width characters and the byte-order mark
           || code == 0x2028 || code == 0x2029; // line and paragraph separators
}

} // namespace

bool isUtf8(std::string_view text) {
    return encodeUtf8(decodeUtf8(text)) == text;
}

bool isPlainText(std::string_view text, Lines lines) {
    return textFault(text, lines) == TextFault::None;
}

TextFault textFault(std::string_view text, Lines lines) {
    if (!isUtf8(text)) return TextFault::NotUtf8;
    const std::u32string codes = decodeUtf8(text);
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (isControl(codes[at], lines)) return TextFault::Control;
        // The bounds are tested before the neighbours are read, so a joiner that begins or ends
        // the text is a fault.
        const bool joinsEmoji = codes[at] == kZeroWidthJoiner && at > 0 && at + 1 < codes.size() &&
                                isEmoji(codes[at - 1]) && isEmoji(codes[at + 1]);
        if (isHiddenMark(codes[at]) && !joinsEmoji) return TextFault::Invisible;
    }
    return TextFault::None;
}

} // namespace mj::standin
