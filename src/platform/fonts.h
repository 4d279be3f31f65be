// The typefaces: character widths for layout, and glyph pictures for drawing. Neither needs a display.
#pragma once

#include "platform/texture.h"

#include <optional>
#include <string_view>

namespace mj {

/// `Sans` is for running text, `Title` is a bold serif.
enum class Typeface : std::uint8_t { Sans, Title };

/// Larger text is drawn by stretching glyphs of this many pixels.
inline constexpr int kLargestGlyph = 240;

struct Glyph {
    /// White, or in its own colours; none for a blank.
    std::shared_ptr<const Texture> texture;
    /// In pixels, from the pen's position on the baseline.
    Rect box;
    /// A picture in colour, such as an emoji, which the text's colour does not tint: it only lends its opacity.
    bool coloured = false;
};

/// How far the pen moves, as a fraction of the font size. It is the same at every size, so a layout does not depend on
/// the window.
float advanceOf(Typeface face, char32_t character);

/// A character that the face lacks comes from the emoji font, if that has it.
const Glyph& glyphOf(Typeface face, int pixelSize, char32_t character);
/// A code, beyond Unicode's, that `advanceOf` and `glyphOf` take for an emoji sequence (a hand with its skin tone, a
/// flag, a family) so that the emoji font draws it as the one picture it makes; none without an emoji font that has
/// its first picture.
std::optional<char32_t> emojiSequence(std::string_view text);
/// The textures of the glyphs drawn so far, of every face and size. A glyph is kept once it has been drawn.
int glyphTextureCount();
/// What the glyphs kept so far hold in memory, and the part of that held as `Bitmap`s (those drawn in colour).
std::size_t glyphBytes();
std::size_t glyphPictureBytes();

} // namespace mj
