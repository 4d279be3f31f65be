/*
 * Checks how numbers turn into enum values, directly and through a record's JSON field. Each enum
 * lists its values in its own enumValues overload, and a number outside that list gives the
 * fallback.
 */
#include "base/enum_from.h"
#include "base/json_fields.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace mj {
namespace {

enum class Gapped { Low = -2, Zero = 0, High = 7 };
constexpr auto enumValues(Gapped) {
    return std::array{Gapped::Low, Gapped::Zero, Gapped::High};
}

enum class Small : std::uint8_t { A = 1, B, C };
constexpr auto enumValues(Small) {
    return enumsFromTo<Small::A, Small::C>();
}

static_assert(enumsFromTo<Small::A, Small::C>() == std::array{Small::A, Small::B, Small::C});

TEST(EnumFrom, ANumberBecomesTheValueItNamesAndAnyOtherTheFallback) {
    struct Case {
        long long number;
        std::optional<Gapped> known;
    };
    // The last number has 7 in its low 32 bits, so cutting it to an int before the search would
    // wrongly find High.
    for (const auto& [number, known] :
         {Case{-2, Gapped::Low}, Case{0, Gapped::Zero}, Case{7, Gapped::High}, Case{-1, {}}, Case{1, {}}, Case{8, {}},
          Case{-3, {}}, Case{(1LL << 32) + 7, {}}}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(knownEnum<Gapped>(number), known);
        EXPECT_EQ(enumFrom(number, Gapped::Zero), known.value_or(Gapped::Zero));
    }
}

TEST(EnumFrom, ANumberBeyondTheUnderlyingTypeIsNoValueOfIt) {
    // 257 and -255 would wrap to 1 in a byte.
    for (const int number : {257, -255, 0, 4}) EXPECT_EQ(enumFrom(number, Small::B), Small::B) << number;
    // An unsigned number is taken too: 3 is C, not the fallback A.
    EXPECT_EQ(enumFrom(3u, Small::A), Small::C);
}

struct Parcel {
    Gapped size = Gapped::Zero;
    void json(auto& io) { io("size", size); }
};

TEST(EnumFrom, AWebRecordsEnumFieldKeepsItsDefaultForANumberThatNamesNothing) {
    EXPECT_EQ(fromJson<Parcel>(Json::decode(R"({"size": "7"})")).size, Gapped::High);
    // 3 lies between Zero and High but is not listed, so the field keeps Zero.
    EXPECT_EQ(fromJson<Parcel>(Json::decode(R"({"size": 3})")).size, Gapped::Zero);
    EXPECT_EQ(toJson(Parcel{.size = Gapped::Low}).encode(), R"({"size":-2})");
}

} // namespace
} // namespace mj
