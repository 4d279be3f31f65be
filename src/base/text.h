// Small operations on UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mj {

/// The characters of `text`, each as its bytes. A byte that starts no valid character stands alone.
std::vector<std::string_view> utf8Characters(std::string_view text);
std::size_t utf8Length(std::string_view text);
/// Invalid bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Control characters and the marks that no reader sees: direction marks and overrides, zero-width spaces and
/// joiners, variation selectors, fillers and tags. Text shows none of them.
bool isInvisible(char32_t code);
/// How many code points from the first make one emoji picture together: a flag's two letters, or a picture with its
/// variation, skin tone, keycap, tags and the pictures joined to it; 1 for a character that stands alone.
std::size_t emojiSequenceLength(std::u32string_view codes);

/// These change ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

std::string_view trim(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Escapes everything but letters, digits and "-._~", for a URL or a form.
std::string percentEncode(std::string_view text);

} // namespace mj
