/*
 * Checks the text helpers: UTF-8 conversion, invisible characters, the length of emoji sequences,
 * splitting and percent encoding. Lengths of sequences are counted in code points, not bytes.
 */
#include "base/text.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

TEST(Text, Utf8RoundTripsAndSurvivesBrokenBytes) {
    EXPECT_EQ(decodeUtf8("aé麻🀄"), U"aé麻🀄");
    EXPECT_EQ(encodeUtf8(U"aé麻🀄"), "aé麻🀄");
    // Each byte that is part of no valid character gives one replacement character, so the cut-off
    // sequence at the end gives two and the z between is kept.
    EXPECT_EQ(decodeUtf8("\xc0\x80z\xe9\xba"), U"\ufffd\ufffdz\ufffd\ufffd");
}

TEST(Text, ControlsAndMarksNoReaderSeesAreInvisibleAndTheirNeighboursAreNot) {
    for (const char32_t code :
         {0x0U,    0x1fU,   0x7fU,   0x9fU,   0xadU,   0x61cU,  0x200bU, 0x200dU, 0x200fU,  0x202aU,
          0x202eU, 0x2060U, 0x2066U, 0x2069U, 0x3164U, 0xfe0eU, 0xfe0fU, 0xfeffU, 0xe0001U, 0xe007fU})
        EXPECT_TRUE(isInvisible(code)) << std::hex << static_cast<unsigned>(code);
    for (const char32_t code :
         {0x20U, 0x7eU, 0xa0U, 0x200aU, 0x2010U, 0x202fU, 0x3000U, 0xfe10U, 0xfffdU, 0x1f600U, 0x1f3fbU, 0x10ffffU})
        EXPECT_FALSE(isInvisible(code)) << std::hex << static_cast<unsigned>(code);
}

TEST(Text, AnEmojiSequenceTakesItsSkinToneVariationKeycapTagsAndJoinedPictures) {
    const struct {
        std::u32string codes;
        std::size_t length;
    } cases[] = {
        {U"", 0},
        {U"a", 1},
        {U"麻将", 1},
        {U"👍🏻!", 2},
        {U"❤\ufe0f!", 2},
        {U"🇨🇳🇨", 2},
        {U"🇨a", 1},
        {U"👨\u200d👩\u200d👧 ", 5},
        {U"👩🏽\u200d💻", 4},
        {U"1\ufe0f\u20e3", 3},
        {U"🏴\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f", 7},
        {U"😀\u200d", 1},
    };
    // Three flag letters give 2, since they pair up, and a joiner with no picture after it is not
    // counted.
    for (const auto& each : cases) EXPECT_EQ(emojiSequenceLength(each.codes), each.length) << encodeUtf8(each.codes);
}

TEST(Text, SplitsAndEscapes) {
    // Empty parts are kept, also the one after a trailing separator.
    EXPECT_THAT(split("a,,b,", ","), testing::ElementsAre("a", "", "b", ""));
    // Encoding goes byte by byte, so one Chinese character becomes three escapes.
    EXPECT_EQ(percentEncode("a b&麻~"), "a%20b%26%E9%BA%BB~");
}

} // namespace
} // namespace mj
