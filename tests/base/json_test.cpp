#include "base/json.h"

#include <gtest/gtest.h>

#include <climits>

namespace mj {
namespace {

TEST(Json, AnyPathIsSafeAndNumbersMayBeTexts) {
    const Json json = Json::decode(R"({"x": {"y": " 7"}, "no": false, "big": 1e300, "list": [1, 2.9, "nan"]})");
    EXPECT_EQ(json["x"]["y"].asInt(), 7);
    EXPECT_FALSE(json["x"]["y"]["z"][3].exists());
    EXPECT_EQ(json["no"].toBool(), false);
    EXPECT_EQ(json["absent"].toBool(), std::nullopt);
    EXPECT_EQ(json["big"].asInt(), INT_MAX);
    EXPECT_EQ(json["list"][0].asString(), "1");
    EXPECT_EQ(json["list"][1].asInt(), 2);
    EXPECT_EQ(json["list"][2].asInt(-1), -1);
}

TEST(Json, OnlyWellFormedContainersOfBoundedDepthDecode) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "7", "null", "{\"a\":", "[] x", deep}) {
        EXPECT_FALSE(Json::decode(text).exists()) << text.substr(0, 10);
        EXPECT_FALSE(Json::errorString().empty());
    }
}

TEST(Json, KeepsMemberOrderAndLargeAmounts) {
    const std::string text = R"({"z":9007199254740993,"a":["麻将",true],"m":{}})";
    EXPECT_EQ(Json::decode(text).encode(), text);
    EXPECT_EQ(Json::object({{"b", 1}, {"a", 2}}).merge(Json::object({{"b", "\xff"}})).encode(), R"({"b":"�","a":2})");
}

} // namespace
} // namespace mj
