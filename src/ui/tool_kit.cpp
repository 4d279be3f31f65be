/*
 * Helpers without state that turn amounts, times and texts into what the screens show, check typed
 * input, and read or write small dictionaries. The amount formatters pick a unit by the length of
 * the decimal text. The cutting functions split a text into whole UTF-8 characters and join a
 * range of them again, so that no character is broken; they differ in whether they measure bytes,
 * characters or display width.
 */
#include "ui/tool_kit.h"

#include "base/text.h"
#include "engine/dict.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <ctime>

namespace mj::ToolKit {
namespace {

constexpr std::int64_t kQian = 1'000;
constexpr std::int64_t kWan = 10'000;
constexpr std::int64_t kYi = 100'000'000;
constexpr std::size_t kLongestInFull = 6;
constexpr std::size_t kLongestInWan = 8;

// The minus sign counts as a place, so -123456 has seven.
std::size_t placesOf(std::int64_t amount) {
    return std::to_string(amount).size();
}

double inUnits(std::int64_t amount, std::int64_t unit) {
    return static_cast<double>(amount) / static_cast<double>(unit);
}

/// The amount in `unit`s, rounded down to a multiple of `step` first.
double flooredInUnits(std::int64_t amount, std::int64_t step, std::int64_t unit) {
    // With a step of 1,000 and a unit of 10,000, the amount 1,239,999 becomes 1239 steps and then
    // 123.9. Flooring first keeps the later formatting from rounding it up to 124.0.
    return std::floor(inUnits(amount, step)) * inUnits(step, unit);
}

std::string wholeOrOneDecimal(std::int64_t amount, std::int64_t unit, std::string_view word) {
    // 20000 gives "2万" and 25000 gives "2.5万".
    if (amount % unit == 0) return fmt::format("{}{}", amount / unit, word);
    return fmt::format("{:.1f}{}", inUnits(amount, unit), word);
}

bool isAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The positions count from 1 and include `last`. A `first` of 0 is taken as 1, a `last` past the
// end stops at the end, and a range that is the wrong way round gives an empty string.
std::string join(const std::vector<std::string_view>& pieces, std::size_t first, std::size_t last) {
    std::string joined;
    for (auto i = std::max<std::size_t>(first, 1); i <= std::min(last, pieces.size()); ++i) joined += pieces[i - 1];
    return joined;
}

// Splits a text into units of one wide character or two adjacent narrow ones: "ab中c" gives "ab",
// "中" and "c". A narrow character without a narrow neighbour to pair with fills a unit alone.
std::vector<std::string_view> widthUnits(std::string_view text) {
    std::vector<std::string_view> units;
    bool halfOpen = false;
    for (const auto character : utf8Characters(text)) {
        // "@" and the capital letters count as wide, although they are ASCII.
        const bool narrow = isAscii(character[0]) && (character[0] < '@' || character[0] > 'Z');
        // The view can simply be stretched to two bytes, because both characters are one byte long
        // and adjacent in the same text.
        if (narrow && halfOpen)
            units.back() = {units.back().data(), 2};
        else
            units.push_back(character);
        halfOpen = narrow && !halfOpen;
    }
    return units;
}

} // namespace

std::string skipMoney(std::int64_t amount) {
    std::string text = std::to_string(amount);
    const std::size_t firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so the positions still to come do not shift. `firstDigit` keeps a
    // comma from following the minus sign: -123456 becomes "-123,456", not "-,123,456".
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, ",");
    return text;
}

std::string formatNumber(std::int64_t amount) {
    if (placesOf(amount) <= kLongestInFull) return skipMoney(amount);
    if (placesOf(amount) <= kLongestInWan) return fmt::format("{:.1f}w", flooredInUnits(amount, kWan / 10, kWan));
    return fmt::format("{:.2f}y", flooredInUnits(amount, kYi / 100, kYi));
}

// Unlike `formatNumber` this rounds to the nearest: 1,239,999 gives "124.0万", where that gives
// "123.9w".
std::string formatMoney(std::int64_t amount) {
    if (placesOf(amount) <= kLongestInFull) return skipMoney(amount);
    if (placesOf(amount) <= kLongestInWan) return fmt::format("{:.1f}万", inUnits(amount, kWan));
    return fmt::format("{:.2f}亿", inUnits(amount, kYi));
}

std::string formatMoney2(std::int64_t amount) {
    if (placesOf(amount) < placesOf(kQian)) return std::to_string(amount);
    if (placesOf(amount) < placesOf(kWan)) return wholeOrOneDecimal(amount, kQian, "千");
    if (placesOf(amount) <= kLongestInWan) return wholeOrOneDecimal(amount, kWan, "万");
    return formatMoney(amount);
}

// Zero is shown with a plus sign too.
std::string formatTurnMoney(std::int64_t amount) {
    return fmt::format("{:+}", amount);
}

std::int64_t round(double number) {
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2. The `floor` is needed because
    // the conversion alone cuts towards zero.
    return getIntPart(std::floor(number + 0.5));
}

std::int64_t getIntPart(double number) {
    return static_cast<std::int64_t>(number);
}

std::string formatCard(std::uint8_t tileByte) {
    return fmt::format("0x{:02x}", tileByte);
}

// The lowest digit comes first, padded with zeros up to `count`: 305 with a count of 5 gives 5, 0,
// 3, 0, 0. Zero itself gives a single digit, whatever the count.
std::vector<int> getNum(std::int64_t value, std::size_t count) {
    if (value == 0) return {0};
    std::vector<int> digits;
    for (; value > 0; value /= 10) digits.push_back(static_cast<int>(value % 10));
    digits.resize(std::max(count, digits.size()));
    return digits;
}

std::string localTime(std::int64_t time, const char* pattern) {
    // The sign is dropped. The lower bound is there because `INT64_MIN` has no positive
    // counterpart, and `abs` would overflow on it.
    const std::time_t moment = std::abs(std::max(time, -INT64_MAX));
    std::tm fields{};
    if (!localtime_r(&moment, &fields)) return {};
    std::array<char, 64> text{};
    // `strftime` returns 0 when the result does not fit the buffer, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::string getTimeYMD(std::int64_t time) {
    return localTime(time, "%Y年%m月%d日%H时%M分%S秒");
}

std::string getTimeMDHMS(std::int64_t time) {
    return localTime(time, "%y年%m月%d日%H:%M:%S");
}

std::string getTimeMDHM(std::int64_t time) {
    return localTime(time, "%m月%d日 %H:%M");
}

// 3725 seconds give "01:02:05". Negative durations count as zero, and the hours may grow past two
// digits.
std::string skipTime(std::chrono::seconds duration) {
    return fmt::format("{}:{:02}", skipTimeHM(duration), std::max<std::int64_t>(duration.count(), 0) % 60);
}

std::string skipTimeHM(std::chrono::seconds duration) {
    const auto minutes = std::max<std::int64_t>(duration.count(), 0) / 60;
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

std::size_t utf8len(std::string_view text) {
    return utf8Length(text);
}

// `startIndex` is a byte position that counts from 1 and should fall on the start of a character.
std::string subStr(std::string_view text, std::size_t bytes, std::size_t startIndex, bool noSuffix) {
    std::string cut;
    for (const auto character : utf8Characters(text.substr(std::min(startIndex - 1, text.size())))) {
        // Tested before a character is added, so the last one may pass the limit: with 4 bytes
        // allowed, "中文字" gives "中文", which has 6.
        if (cut.size() >= bytes) break;
        cut += character;
    }
    return noSuffix || cut == text ? cut : cut + "...";
}

std::string utf8_substring(std::string_view text, std::size_t first, std::size_t last) {
    return join(utf8Characters(text), first, last);
}

std::string subString(std::string_view text, std::size_t characters) {
    return utf8_substring(text, 1, characters);
}

std::string formatNick(std::string_view nick, std::size_t characters) {
    const std::string cut = subString(nick, characters);
    // A cut to nothing gets no dots.
    return cut.empty() || cut == nick ? cut : cut + "..";
}

std::string getSubStr(std::string_view text, std::size_t bytes) {
    const std::string cut = subStr(text, bytes, 1, true);
    // Only the last character can have passed the limit, so removing one is enough: "中文" with 4
    // bytes allowed becomes "中".
    return cut.size() <= bytes ? cut : subString(cut, utf8len(cut) - 1);
}

// `index` and `units` count the units of `widthUnits`. From "ab中c", two units from index 1 give
// "ab中" followed by `endStr`.
std::string subUtfStrByCn(std::string_view text, std::size_t index, std::size_t units, std::string_view endStr) {
    if (index > text.size()) return {};
    std::string cut = join(widthUnits(text), index, index + units - 1);
    if (cut.size() < text.size()) cut += endStr;
    return cut;
}

std::string subStrFromEnd(std::string_view text, std::size_t width) {
    const auto characters = utf8Characters(text);
    std::size_t skipped = characters.size();
    // Walks back until the width is reached, so a wide character may pass it by one. The test for
    // 0 takes at least one character even when `width` is 0.
    for (std::size_t used = 0; skipped > 0 && (used == 0 || used < width);)
        used += isAscii(characters[--skipped][0]) ? 1 : 2;
    return join(characters, skipped + 1, characters.size());
}

CharacterCount count(std::string_view text) {
    // Counting bytes is enough, since every byte of a longer UTF-8 character is 0x80 or above.
    const auto oneByte = static_cast<std::size_t>(std::ranges::count_if(text, isAscii));
    const std::size_t total = utf8len(text);
    return {total, oneByte, total - oneByte};
}

// Removes the spaces inside the text as well, unlike the `mj::trim` that `checkEmpty` uses.
std::string trim(std::string_view text) {
    return replaceAll(text, " ", "");
}

std::vector<std::string> split(std::string_view text, std::string_view separator, std::size_t maxPieces) {
    auto pieces = mj::split(text, separator);
    // Pieces beyond the limit are dropped, not joined to the last one. A limit of 0 means none.
    if (maxPieces > 0 && pieces.size() > maxPieces) pieces.resize(maxPieces);
    return pieces;
}

bool isAllAscci(std::string_view text) {
    return std::ranges::all_of(text, isAscii);
}

bool isValidTelNo(std::string_view text) {
    return text.size() == 11 && std::ranges::all_of(text, isDigit);
}

bool checkPhoneNumber(std::string_view text) {
    return isValidTelNo(text) && text.front() == '1';
}

bool checkPsd(std::string_view password) {
    // Bytes of non-ASCII characters fail whether `char` is signed or not, being either negative or
    // above "~".
    const auto allowed = [](char c) { return c > ' ' && c <= '~' && c != '[' && c != ']'; };
    return password.size() >= 6 && password.size() <= 16 && std::ranges::all_of(password, allowed);
}

std::optional<std::string> checkEmpty(std::string_view text) {
    if (mj::trim(text).empty()) return {};
    // Returned with its surrounding blanks; the trimmed text serves only for the test.
    return std::string(text);
}

DictFields getDict(const std::string& dictName, const std::vector<std::string>& fields) {
    Dict dict(dictName);
    dict.load();
    DictFields values;
    for (const std::string& field : fields) values[field] = dict.getString(field);
    return values;
}

void setDict(const std::string& dictName, const DictFields& values) {
    Dict dict(dictName);
    // Loaded before the changes, so that the dictionary holds its stored fields as well when it is
    // saved.
    dict.load();
    for (const auto& [field, value] : values) dict.setString(field, value);
    dict.save();
}

} // namespace mj::ToolKit
