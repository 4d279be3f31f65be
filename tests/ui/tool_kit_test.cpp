/*
 * Checks the free functions of ToolKit by comparing their results with literal values, mostly from
 * tables of cases. The cutting functions measure in different units, some in bytes, some in
 * characters and some in display width, so equal limits can cut the same text at different places.
 * Only the last test keeps state: it starts a fake machine anew for each save to imitate separate
 * runs of the program.
 */
#include "ui/tool_kit.h"

#include "base/time.h"
#include "support/fake_machine.h"

#include <gmock/gmock.h>

namespace mj::ToolKit {
namespace {

using testing::ElementsAre;

// The number form cuts its decimals while the money forms round them: 1234567 becomes 123.4w but
// 123.5万. The short form picks its unit by the length of the text with its minus sign, so -123 has
// four characters and is given in 千. It drops the decimals of an even amount such as 5000, but
// keeps those that rounding produced, as in 1000.0万.
TEST(ToolKit, AmountsTakeTheFormOfTheirLength) {
    const struct {
        std::int64_t amount;
        const char *grouped, *number, *money, *shortMoney;
    } cases[] = {
        {0, "0", "0", "0", "0"},
        {999, "999", "999", "999", "999"},
        {-123, "-123", "-123", "-123", "-0.1千"},
        {1500, "1,500", "1,500", "1,500", "1.5千"},
        {5000, "5,000", "5,000", "5,000", "5千"},
        {-1234, "-1,234", "-1,234", "-1,234", "-0.1万"},
        {123456, "123,456", "123,456", "123,456", "12.3万"},
        {1234567, "1,234,567", "123.4w", "123.5万", "123.5万"},
        {9999999, "9,999,999", "999.9w", "1000.0万", "1000.0万"},
        {12000000, "12,000,000", "1200.0w", "1200.0万", "1200万"},
        {999999999, "999,999,999", "9.99y", "10.00亿", "10.00亿"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(skipMoney(c.amount), c.grouped);
        EXPECT_EQ(formatNumber(c.amount), c.number);
        EXPECT_EQ(formatMoney(c.amount), c.money);
        EXPECT_EQ(formatMoney2(c.amount), c.shortMoney);
    }
    EXPECT_EQ(formatTurnMoney(0), "+0");
    EXPECT_EQ(formatTurnMoney(-250), "-250");
}

TEST(ToolKit, RoundsAndTakesDigits) {
    // Halves go up, towards positive infinity, so -2.5 gives -2 where std::round would give -3.
    // The integer part is cut towards zero.
    EXPECT_THAT((std::vector{round(2.5), round(2.45), round(-2.5), round(-2.6), getIntPart(-3.7)}),
                ElementsAre(3, 2, -2, -3, -3));
    // Digits come lowest first and are padded with zeros to the requested count; a negative number
    // yields zeros only.
    EXPECT_THAT(getNum(120, 4), ElementsAre(0, 2, 1, 0));
    EXPECT_THAT(getNum(-5, 2), ElementsAre(0, 0));
    EXPECT_EQ(formatCard(53), "0x35");
}

TEST(ToolKit, TimesAreLocalAndDurationsAreNot) {
    // Months count from 0 and years from 1900, so this is 9 March 2024. The -1 lets mktime work
    // out daylight saving itself, and building the moment from local time makes the expected
    // strings hold in any time zone.
    std::tm local{.tm_sec = 7, .tm_min = 5, .tm_hour = 8, .tm_mday = 9, .tm_mon = 2, .tm_year = 124, .tm_isdst = -1};
    const std::int64_t moment = std::mktime(&local);
    // The sign of a moment is ignored. INT64_MIN has no positive counterpart in 64 bits and gives
    // an empty string.
    EXPECT_EQ(getTimeMDHMS(-moment), "24年03月09日08:05:07");
    EXPECT_EQ(getTimeYMD(moment), "2024年03月09日08时05分07秒");
    EXPECT_EQ(getTimeMDHM(moment), "03月09日 08:05");
    EXPECT_EQ(getTimeMDHMS(INT64_MIN), "");
    EXPECT_EQ(skipTime(3723s), "01:02:03");
    EXPECT_EQ(skipTimeHM(-5s), "00:00");
}

TEST(ToolKit, CutsNeverSplitACharacter) {
    // In subStr a Chinese character takes two units, so 4 keeps two of them. getSubStr counts
    // bytes: 7 hold two characters of three bytes, and the begun third is left out. In
    // subUtfStrByCn a capital is as wide as a Chinese character and a small letter half as wide,
    // so 2 keeps AB or abcd.
    const std::pair<std::string, const char*> cases[] = {
        {subStr("东南西北", 4), "东南..."},
        {subStr("abcdef", 4, 1, true), "abcd"},
        {subStr("abc", 4), "abc"},
        {subStr("😀😀b", 1, 5), "😀..."},
        {subStr("ab\xe4", 9), "ab\xe4"},
        {utf8_substring("东南西北", 2, 3), "南西"},
        {subString("东南", 30), "东南"},
        {formatNick("东南西北", 3), "东南西.."},
        {formatNick("东南", 0), ""},
        {getSubStr("东南西", 7), "东南"},
        {subUtfStrByCn("abcdef", 1, 2, "~"), "abcd~"},
        {subUtfStrByCn("ABCDEF", 1, 2, "~"), "AB~"},
        {subUtfStrByCn("a东b南", 2, 9, "~"), "东b南~"},
        {subStrFromEnd("ab东c", 2), "东c"},
        {subStrFromEnd("ab", 0), "b"},
        {trim(" a b\t"), "ab\t"},
    };
    for (const auto& [cut, expected] : cases) EXPECT_EQ(cut, expected);
    EXPECT_EQ(count("a东南"), (CharacterCount{3, 1, 2}));
    EXPECT_THAT(split("a,b,c", ",", 2), ElementsAre("a", "b"));
    // The order of the second list matters: one 2 and the last 1 are taken out, but 3 stays
    // although both lists hold it.
    EXPECT_THAT(difference<int>({1, 2, 3, 2, 1}, {2, 1, 3}), ElementsAre(1, 3, 2));
}

TEST(ToolKit, ChecksTypedInput) {
    EXPECT_TRUE(isValidTelNo("23800138000"));
    EXPECT_FALSE(checkPhoneNumber("23800138000"));
    EXPECT_TRUE(checkPhoneNumber("13800138000"));
    EXPECT_FALSE(isValidTelNo("1380013 000"));
    EXPECT_TRUE(checkPsd("ab#1_Z"));
    // Five and seventeen characters are outside the permitted length; the other three fail for a
    // space, a bracket and characters beyond ASCII.
    for (const char* bad : {"abcde", "abcdefghijklmnopq", "abc def", "abc[def", "密码密码"})
        EXPECT_FALSE(checkPsd(bad));
    // Blanks alone count as empty; otherwise the text comes back unchanged, with its leading
    // space.
    EXPECT_FALSE(checkEmpty(" \t"));
    EXPECT_EQ(checkEmpty(" a"), " a");
}

TEST(ToolKit, SavingAFieldKeepsThoseOfEarlierRuns) {
    FakeMachine machine;
    Globals globals;
    // The second run saves only its own field, so the version can survive only if saving merges
    // with what the machine has stored. A field never saved reads as an empty string.
    for (const DictFields& fields : {DictFields{{"version", "2.1"}}, DictFields{{"seen", "1"}}}) {
        machine.start(globals);
        setDict("UPDATE", fields);
        globals.clear();
    }
    machine.start(globals);
    EXPECT_EQ(getDict("UPDATE", {"version", "seen", "other"}),
              (DictFields{{"version", "2.1"}, {"seen", "1"}, {"other", ""}}));
}

} // namespace
} // namespace mj::ToolKit
