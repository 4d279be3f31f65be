/*
 * Checks how numbers and text are read from JSON fields, and how a whole JSON value is joined into
 * the text for a signature.
 */
#include "engine/web_values.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

TEST(WebValues, MissingAndUnreadableFieldsHaveTheirOwnDefaults) {
    const Json node = Json::decode(R"({"count": "12", "word": "abc", "empty": "", "nested": {}})");
    EXPECT_EQ(GetNumFromJsonTable(node, "count"), 12);
    EXPECT_EQ(GetNumFromJsonTable(node, "absent"), 0);
    EXPECT_EQ(GetNumFromJsonTable(node, "nested"), 0);
    EXPECT_EQ(GetNumFromJsonTable(node, "word"), -1);
    EXPECT_EQ(GetNumFromJsonTable(node, "word", 5), 5);
    EXPECT_EQ(GetStrFromJsonTable(node, "word", "x"), "abc");
    EXPECT_EQ(GetStrFromJsonTable(node, "empty", "x"), "x");
}

TEST(WebValues, SignatureTextIsSortedAndFiltered) {
    // Keys are sorted, list entries are numbered from 1, and signs, dots, spaces and non-ASCII
    // letters are dropped: 12.5 becomes 125. Null and true leave no text.
    const std::pair<const char*, const char*> cases[]{
        {R"({"b": "x-1", "a": 2})", "Ka=KT#2b=KT#x1"},
        {R"({"n": null, "Yes": true, "list": [12.5, -3, "中 c"]})", "KYes=Klist=K1=KT#1252=KT#33=KT#cn=K"},
        {"[99999999999999, 1000000000000000]", "K1=KT#999999999999992=KT#1e15"},
    };
    for (const auto& [json, text] : cases) EXPECT_EQ(Joins(Json::decode(json), "#"), text);
}

} // namespace
} // namespace mj
