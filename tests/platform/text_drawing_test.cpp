#include "base/text.h"
#include "platform/fonts.h"
#include "platform/offscreen.h"
#include "platform/renderer.h"
#include "platform/text_layout.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

constexpr Size kSurface{400, 300};
constexpr char kEmojiFontMissing[] = "emoji come from the emoji font: is fonts-noto-color-emoji installed?";

/// The text at one pixel a unit over black, white unless tinted.
Bitmap drawn(std::string_view text, float size = 32, Color colour = kWhite) {
    Renderer renderer(kSurface, {400, 300});
    renderer.drawText(layOutText(text, {.size = size}), Matrix::translation({10, 10}), {.tint = Tint::of(colour)});
    return renderOffscreen(renderer.list());
}

struct Ink {
    int count = 0;
    int top = 0;
    int bottom = 0;
    /// Pixels of which the channels differ, as white text's never do.
    int coloured = 0;
};

Ink inkOf(const Bitmap& picture) {
    Ink ink{.top = picture.size.height};
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            const Color pixel = picture.at(x, y);
            if (pixel.r + pixel.g + pixel.b == 0) continue;
            ++ink.count;
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y + 1);
            ink.coloured += std::abs(pixel.r - pixel.g) > 40 || std::abs(pixel.g - pixel.b) > 40;
        }
    }
    return ink;
}

TEST(TextDrawing, InvisibleMarksTakeNoRoomAndDrawNothing) {
    const std::u32string marks = U"\x7f\x85\x9b\u00ad\u061c\u200b\u200c\u200d\u200e\u200f\u202a\u202b\u202c\u202d"
                                 U"\u202e\u2060\u2066\u2067\u2068\u2069\ufe0e\ufe0f\ufeff\U000e0001\U000e0067";
    const auto expectSame = [](std::string_view text, std::string_view plain) {
        EXPECT_EQ(layOutText(text, {.size = 32}).size, layOutText(plain, {.size = 32}).size) << text;
        EXPECT_TRUE(drawn(text).pixels == drawn(plain).pixels) << text;
    };
    for (const char32_t mark : marks) {
        const std::string invisible = encodeUtf8(std::u32string(1, mark));
        expectSame("麻" + invisible + "将" + invisible, "麻将");
        expectSame(invisible, "");
    }
    // A picture's variation selector changes nothing, and a reversed nickname reads as it is stored.
    expectSame("❤\ufe0f!", "❤!");
    expectSame("\u202e麻将\u202c", "麻将");
    EXPECT_EQ(layOutText("麻\n将", {.size = 32}, {}, kAlignLeft, true).lines.size(), 2U);
}

TEST(TextDrawing, EmojiAreDrawnInTheirOwnColoursAtTheTextsSize) {
    // A private character that no font draws shows the typeface's box for what it lacks.
    const Bitmap box = drawn("\U0010fffd");
    ASSERT_GT(inkOf(box).count, 0);
    for (const std::string_view emoji : {"😀", "🀄", "🎉"}) {
        const Bitmap picture = drawn(emoji);
        ASSERT_FALSE(picture.pixels == box.pixels) << emoji << ": " << kEmojiFontMissing;
        // In colour, which a red text keeps as they are.
        EXPECT_GT(inkOf(picture).coloured, 100) << emoji << ": " << kEmojiFontMissing;
        EXPECT_TRUE(drawn(emoji, 32, {255, 0, 0}).pixels == picture.pixels) << emoji;
        EXPECT_TRUE(drawn(emoji, 32, {255, 255, 255, 0}).pixels == drawn("").pixels) << emoji;
    }
    // Glyphs of either kind keep a clear margin, which filtering reads at their edges.
    for (const char32_t character : {U'一', U'😀'}) {
        const Bitmap texels = glyphOf(Typeface::Sans, 32, character).texture->load();
        const PixelSize size = texels.size;
        for (int x = 0; x < size.width; ++x)
            for (int y = 0; y < size.height; y += x == 0 || x == size.width - 1 ? 1 : size.height - 1)
                ASSERT_EQ(texels.at(x, y).a, 0) << x << ", " << y;
    }
    // However large the pictures are in the font, an emoji stands as high as the text around it.
    for (const float size : {12.0F, 32.0F, 150.0F}) {
        const Ink emoji = inkOf(drawn("😀", size));
        const Ink text = inkOf(drawn("麻", size));
        EXPECT_NEAR(emoji.bottom - emoji.top, text.bottom - text.top, size * 0.2F) << size;
        EXPECT_NEAR(emoji.top, text.top, size * 0.2F) << size;
        EXPECT_NEAR(layOutText("😀", {.size = size}).size.width, size * 1.2F, size * 0.3F) << size;
    }
}

TEST(TextDrawing, AnEmojiSequenceIsTheOnePictureItMakes) {
    const float one = layOutText("👍", {.size = 32}).size.width;
    const Bitmap hand = drawn("👍");
    // A family is one picture too, in the grey that the font draws it.
    EXPECT_NEAR(layOutText("👨\u200d👩\u200d👧", {.size = 32}).size.width, one, 32 * 0.2F);
    for (const std::string_view sequence : {"👍🏻", "🇨🇳", "🏳\ufe0f\u200d🌈", "👩🏽\u200d💻"}) {
        EXPECT_NEAR(layOutText(sequence, {.size = 32}).size.width, one, 32 * 0.2F) << sequence;
        const Bitmap picture = drawn(sequence);
        EXPECT_GT(inkOf(picture).coloured, 100) << sequence << ": " << kEmojiFontMissing;
        EXPECT_FALSE(picture.pixels == hand.pixels) << sequence;
    }
    // Beside text, and in as many characters as it takes, so that what follows it stands where it would after any
    // picture.
    const TextLayout line = layOutText("a👍🏻b", {.size = 32});
    ASSERT_EQ(line.lines.front().characters.size(), 3U);
    EXPECT_EQ(line.lines.front().characters.back().offset, std::string_view("a👍🏻").size());
    EXPECT_NEAR(line.size.width, layOutText("a👍b", {.size = 32}).size.width, 0.5F);
}

} // namespace
} // namespace mj
