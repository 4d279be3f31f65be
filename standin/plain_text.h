// What players write for one another must show as it reads: no text that moves, hides or breaks what others see.
#pragma once

#include <string_view>

namespace mj::standin {

enum class Lines { One, Several };

/// Whether `text` is valid UTF-8.
bool isUtf8(std::string_view text);

/// What keeps a text from being plain: the first of its faults, where it has several.
enum class TextFault { None, NotUtf8, Control, Invisible };

/// Whether `text` is valid UTF-8 without control characters (line breaks and tabs aside, where it may have several
/// lines), marks that turn the direction of the text, zero-width characters, byte-order marks and line separators. A
/// zero-width joiner between two emoji, which makes one picture of them, is kept.
bool isPlainText(std::string_view text, Lines lines = Lines::One);
/// Why `text` is not plain: a control character, or one of the marks that no reader sees.
TextFault textFault(std::string_view text, Lines lines = Lines::One);

/// The refusal of a text that is not plain, where its field has none of its own.
inline constexpr std::string_view kNotPlainText = "内容包含非法字符，请重新输入";

} // namespace mj::standin
