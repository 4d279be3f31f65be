/*
 * Pins the layout of text in a box: its size and alignment, where lines break, and how byte
 * offsets and points map to each other.
 */
#include "platform/text_layout.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

constexpr Font kFont{.size = 20};

TEST(TextLayout, TheBoxIsAMinimum) {
    EXPECT_EQ(layOutText("血战到底", kFont, {30, 0}).size, (Size{80, 25}));
    EXPECT_EQ(layOutText("血战到底", kFont, {40, 10}, kAlignLeft, true).size, (Size{40, 50}));
    // Two characters of 20 make a line of 40 by 25, so the bottom right corner leaves 100 - 40 =
    // 60 and 45 - 25 = 20.
    EXPECT_EQ(layOutText("血战", kFont, {100, 45}, kAlignBottomRight).lines[0].box, (Rect{60, 20, 40, 25}));
    EXPECT_GT(layOutText("  血战", kFont).lines[0].characters[2].x, 0);
}

TEST(TextLayout, WrapsWhereAReaderExpects) {
    // Three wide characters fit in 60. A comma may not begin a line, so 三 goes down with it; an
    // opening bracket may not end one; a number moves whole unless it is longer than a line.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"一二三四五", "一二三|四五|"}, {"一二三，四", "一二|三，四|"}, {"一二（三）", "一二|（三）|"},
        {"一二1234", "一二|1234|"},     {"一\n\n二\n", "一||二||"},     {"00000000", "00000|000|"},
    };
    for (const auto& [text, expected] : cases) {
        std::string lines;
        for (const TextLine& line : layOutText(text, kFont, {60, 0}, kAlignLeft, true).lines)
            lines += text.substr(line.begin, line.end - line.begin) + "|";
        EXPECT_EQ(lines, expected);
    }
}

TEST(TextLayout, CaretAndPointAgree) {
    const TextLayout layout = layOutText("一二三四", kFont, {40, 0}, kAlignTopLeft, true);
    // Offsets count bytes, three for one of these characters: 9 lies after 三, one character into
    // the second line.
    EXPECT_EQ(layout.caretAt(9), (Rect{20, 25, 0, 25}));
    EXPECT_EQ(layout.offsetAt({24, 30}), 9U);
    EXPECT_EQ(layout.offsetAt({500, 500}), 12U);
}

} // namespace
} // namespace mj
