/*
 * Checks the JSON value type and the record fields built on it. Text is decoded into a Json, read
 * by name or index with lenient conversions, and encoded again. A record names its fields once in
 * a json method, which fromJson uses to fill it and toJson to write it. Larger objects index their
 * names, so several tests repeat the same steps on both sides of that size.
 */
#include "base/json.h"
#include "base/json_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace mj {
namespace {

TEST(Json, AnyPathIsSafeAndNumbersMayBeTexts) {
    const Json json = Json::decode(R"({"x": {"y": " 7"}, "no": false, "big": 1e300, "list": [1, 2.9, "nan"]})");
    EXPECT_EQ(json["x"]["y"].asInt(), 7);
    // A step into a value that has no such member gives a value that does not exist, so a path
    // needs no check on its way.
    EXPECT_FALSE(json["x"]["y"]["z"][3].exists());
    EXPECT_EQ(json["no"].toBool(), false);
    EXPECT_EQ(json["absent"].toBool(), std::nullopt);
    // A number too large for an int is held at the nearest limit instead of overflowing.
    EXPECT_EQ(json["big"].asInt(), INT_MAX);
    EXPECT_EQ(json["list"][0].asString(), "1");
    EXPECT_EQ(json["list"][1].asInt(), 2);
    // The text "nan" is not taken as a number, so the caller's fallback is returned.
    EXPECT_EQ(json["list"][2].asInt(-1), -1);
}

TEST(Json, OnlyWellFormedContainersOfBoundedDepthDecode) {
    // A parser that calls itself for each bracket without a limit would run out of stack on this
    // text.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "7", "null", "{\"a\":", "[] x", deep}) {
        EXPECT_FALSE(Json::decode(text).exists()) << text.substr(0, 10);
        EXPECT_FALSE(Json::errorString().empty());
    }
}

TEST(Json, KeepsMemberOrderAndLargeAmounts) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; it comes back unchanged only if it
    // is kept as an integer.
    const std::string text = R"({"z":9007199254740993,"a":["麻将",true],"m":{}})";
    EXPECT_EQ(Json::decode(text).encode(), text);
    // Merging replaces the value of b but leaves it in first place. The byte 0xff is not valid
    // UTF-8 and is written as the replacement character.
    EXPECT_EQ(Json::object({{"b", 1}, {"a", 2}}).merge(Json::object({{"b", "\xff"}})).encode(), R"({"b":"�","a":2})");
}

// Filling and reading an object costs in proportion to its members, not to their square: a reply of many members
// would otherwise hold whoever builds it for seconds.
TEST(Json, AnObjectOfManyMembersFindsANameWithoutWalkingTheOthers) {
    constexpr int kMembers = 20'000;
    const auto name = [](int i) { return "m" + std::to_string(i); };
    // The counter covers all objects and runs on, so only its growth from here on is judged.
    const std::uint64_t before = Json::namesCompared();
    Json object = Json::object();
    for (int i = 0; i < kMembers; ++i) object.set(name(i), i);
    // Setting a name that is there replaces its value in place, which is why m7 is still the
    // eighth key further down.
    object.set(name(7), -7);
    object.erase(name(8));
    const Json read = Json::decode(object.encode());
    int right = 0;
    for (int i = 0; i < kMembers; ++i) right += read[name(i)] == Json(i == 7 ? -7 : i) ? 1 : 0;
    Json copy = read;
    copy.set(name(9), "copied");
    // Walking the names one by one compares some 10^8 of them.
    EXPECT_LT(Json::namesCompared() - before, std::uint64_t{10} * kMembers);

    // One fewer than all, because the erased m8 reads as a missing value and that does not equal
    // 8.
    EXPECT_EQ(right, kMembers - 1);
    EXPECT_FALSE(read.contains(name(8)));
    EXPECT_EQ(read.size(), kMembers - 1u);
    EXPECT_EQ(read.keys()[7], name(7));
    // The copy has its own members and index: setting m9 in it leaves the original at 9.
    EXPECT_EQ(read[name(9)].asInt(), 9);
    EXPECT_EQ(copy[name(9)].asString(), "copied");
}

// Around the size from which an object indexes its names, and down past it by the erasing.
TEST(Json, AnErasedMemberIsGoneAndTheOthersKeepTheirValuesAtEverySize) {
    const auto name = [](std::size_t i) { return "m" + std::to_string(i); };
    for (const std::size_t members : {Json::kIndexedFrom - 1, Json::kIndexedFrom, Json::kIndexedFrom + 1}) {
        Json object = Json::object();
        for (std::size_t i = 0; i < members; ++i) object.set(name(i), static_cast<int>(i));
        object.erase(name(3));
        EXPECT_FALSE(object.contains(name(3))) << members;
        for (std::size_t i = 0; i < members; ++i)
            EXPECT_EQ(object[name(i)].asInt(-1), i == 3 ? -1 : static_cast<int>(i)) << members << " " << name(i);
        // Set again, it comes last and takes no other member's place.
        object.set(name(3), "back");
        // Erasing m3 moved the later members down by one place. An index still holding the old
        // places would put this value on the wrong member.
        object.set(name(members - 1), "last");
        EXPECT_EQ(object.size(), members) << members;
        EXPECT_EQ(object.keys().back(), name(3)) << members;
        EXPECT_EQ(object[name(3)].asString(), "back") << members;
        EXPECT_EQ(object[name(4)].asInt(), 4) << members;
        EXPECT_EQ(object[name(members - 1)].asString(), "last") << members;
    }
}

TEST(Json, OfANameGivenTwiceTheFirstIsKeptInSmallAndLargeObjects) {
    // The second a comes while the object is still small, the second b only after 40 more names,
    // so both ways of finding a name meet a duplicate.
    std::string many = R"({"a":1,"b":2,"a":3)";
    for (int i = 0; i < 40; ++i) many += ",\"n" + std::to_string(i) + "\":" + std::to_string(i);
    many += R"(,"b":4})";
    for (const std::string& text : {std::string(R"({"a":1,"b":2,"a":3})"), many}) {
        const Json object = Json::decode(text);
        EXPECT_EQ(object["a"].asInt(), 1);
        EXPECT_EQ(object["b"].asInt(), 2);
        EXPECT_EQ(std::ranges::count(object.keys(), "a"), 1);
        EXPECT_EQ(object.keys().size(), object.size());
        // Equality after a round trip shows that no hidden second member is written out.
        EXPECT_EQ(Json::decode(object.encode()), object);
    }
}

struct Gift {
    int item = 0;
    std::int64_t amount = 0;
    void json(auto& io) { io("item", item)("amount", amount); }
};

struct Letter {
    int id = -1;
    std::uint8_t stars = 0;
    bool read = false;
    double price = 0;
    std::string title = "untitled";
    std::optional<std::string> sender;
    std::optional<int> rank;
    std::vector<Gift> gifts;
    std::map<std::string, int> counts;
    // The calls chain because each returns something that takes the next name and field. Their
    // order is the order in which the members are written.
    void json(auto& io) {
        io("id", id)("stars", stars)("read", read)("price", price)("title", title)("sender", sender)("rank", rank)(
            "gifts", gifts)("counts", counts);
    }
};

TEST(JsonFields, ReadLenientlyAndKeepTheirDefaultsWhereNothingFits) {
    const Json text = Json::decode(R"({"id": "12", "rank": "first", "stars": 900, "read": 1, "price": "2.5", "title": 7,
        "gifts": [{"item": "3", "amount": "9007199254740993"}, 5, {"amount": -1}], "counts": {"b": "2", "a": 1}})");
    const auto letter = fromJson<Letter>(text);
    EXPECT_EQ(letter.id, 12);
    // 900 does not fit a byte and is held at 255; wrapping would have given 132.
    EXPECT_EQ(letter.stars, 255);
    EXPECT_TRUE(letter.read);
    EXPECT_EQ(letter.price, 2.5);
    EXPECT_EQ(letter.title, "7");
    EXPECT_EQ(letter.sender, std::nullopt);
    // "first" is no number, so the optional stays empty instead of becoming 0.
    EXPECT_EQ(letter.rank, std::nullopt);
    // The 5 in the list is no object, yet it keeps its place as a Gift with default values, so the
    // later gifts do not move up.
    ASSERT_EQ(letter.gifts.size(), 3);
    EXPECT_EQ(letter.gifts[0].amount, 9007199254740993);
    EXPECT_EQ(letter.gifts[1].item, 0);
    EXPECT_EQ(letter.gifts[2].amount, -1);
    EXPECT_EQ(letter.counts, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));

    // Nothing that is not an object reads as a record, and a wrong kind of value leaves the field alone.
    for (const char* other : {"[]", R"({"id": "x", "title": {}, "gifts": 3, "read": "maybe"})"}) {
        const auto untouched = fromJson<Letter>(Json::decode(other));
        EXPECT_EQ(untouched.id, -1) << other;
        EXPECT_EQ(untouched.title, "untitled") << other;
        EXPECT_TRUE(untouched.gifts.empty()) << other;
        EXPECT_FALSE(untouched.read) << other;
    }
}

TEST(JsonFields, WriteWhatTheyRead) {
    Letter letter;
    letter.id = 4;
    letter.title = "信";
    letter.gifts = {{.item = 1, .amount = 20}};
    // The optionals sender and rank hold nothing and are left out, while the empty map is still
    // written as {}.
    EXPECT_EQ(
        toJson(letter).encode(),
        R"({"id":4,"stars":0,"read":false,"price":0.0,"title":"信","gifts":[{"item":1,"amount":20}],"counts":{}})");
    letter.sender = "系统";
    EXPECT_EQ(fromJson<Letter>(toJson(letter)).sender, "系统");
}

} // namespace
} // namespace mj
