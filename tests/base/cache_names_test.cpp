/*
 * Checks that an image's cache name keeps no slash or dot of its folder or id, and that the id can
 * be read back.
 */
#include "base/cache_names.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

TEST(CacheNames, PictureNamesCannotLeaveTheirFolder) {
    EXPECT_EQ(getMd5ImageName("", 7, ""), "_7_8f00b204e9800998.png");
    const std::string name = getMd5ImageName("user/Head", "../../7", "http://example.org/a.png");
    EXPECT_THAT(name, testing::MatchesRegex("userHead_7_[0-9a-f]{16}\\.png"));
    EXPECT_EQ(getMd5Key(name), "7");
    EXPECT_EQ(getMd5Key("plain_name.png"), "");
}

} // namespace
} // namespace mj
