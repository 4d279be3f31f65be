#include "base/text.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

TEST(Text, Utf8RoundTripsAndSurvivesBrokenBytes) {
    EXPECT_EQ(decodeUtf8("aé麻🀄"), U"aé麻🀄");
    EXPECT_EQ(encodeUtf8(U"aé麻🀄"), "aé麻🀄");
    EXPECT_EQ(decodeUtf8("\xc0\x80z\xe9\xba"), U"\ufffd\ufffdz\ufffd\ufffd");
}

TEST(Text, SplitsAndEscapes) {
    EXPECT_THAT(split("a,,b,", ","), testing::ElementsAre("a", "", "b", ""));
    EXPECT_EQ(percentEncode("a b&麻~"), "a%20b%26%E9%BA%BB~");
}

} // namespace
} // namespace mj
