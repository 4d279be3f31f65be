// Texts for amounts, times and nicknames, and the checks of typed input.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj::ToolKit {

// Amounts. A minus sign counts as a place when the form is chosen, so a loss shortens one digit earlier.

/// "-1,234,567"
std::string skipMoney(std::int64_t amount);
/// For picture fonts, never rounded up: "123,456", "123.4w", "1.23y".
std::string formatNumber(std::int64_t amount);
/// "123,456", "123.5万", "1.23亿"
std::string formatMoney(std::int64_t amount);
/// The shortest form: "500", "1.5千", "5万", "1.23亿".
std::string formatMoney2(std::int64_t amount);
/// "+0", "-250"
std::string formatTurnMoney(std::int64_t amount);
/// Halves go up, also below zero.
std::int64_t round(double number);
std::int64_t getIntPart(double number);
/// "0x35"
std::string formatCard(std::uint8_t tileByte);
/// The decimal digits, units first, filled up with zeros to `count`. 0 gives one digit; a negative value only zeros.
std::vector<int> getNum(std::int64_t value, std::size_t count);

// Times. A moment is given in seconds since the epoch and shown in local time.

/// The local time by a fixed `strftime` pattern.
std::string localTime(std::int64_t time, const char* pattern);
/// "2024年03月09日08时05分00秒"
std::string getTimeYMD(std::int64_t time);
/// "24年03月09日08:05:00"
std::string getTimeMDHMS(std::int64_t time);
/// "03月09日 08:05"
std::string getTimeMDHM(std::int64_t time);
/// "01:02:03"
std::string skipTime(std::chrono::seconds duration);
/// "01:02"
std::string skipTimeHM(std::chrono::seconds duration);

// Cutting and counting. No cut ends inside a character; positions count from 1.

std::size_t utf8len(std::string_view text);
/// The fewest characters from byte `startIndex` on that use up `bytes`, and "..." unless that is the whole text.
std::string subStr(std::string_view text, std::size_t bytes, std::size_t startIndex = 1, bool noSuffix = false);
/// The characters `first` to `last`.
std::string utf8_substring(std::string_view text, std::size_t first, std::size_t last);
std::string subString(std::string_view text, std::size_t characters);
/// Ends with ".." when it was cut.
std::string formatNick(std::string_view nick, std::size_t characters = 10);
/// As many characters as fit into `bytes`.
std::string getSubStr(std::string_view text, std::size_t bytes);
/// Cuts by width: a unit is a Chinese character, a capital letter, or two narrow signs. `endStr` marks a cut.
std::string subUtfStrByCn(std::string_view text, std::size_t index, std::size_t units, std::string_view endStr = {});
/// The end of the text that reaches `width`, where an ASCII character counts 1 and any other 2.
std::string subStrFromEnd(std::string_view text, std::size_t width);

struct CharacterCount {
    std::size_t total = 0;
    std::size_t oneByte = 0;
    std::size_t other = 0;

    bool operator==(const CharacterCount&) const = default;
};
CharacterCount count(std::string_view text);

/// Removes every space, also those inside the text.
std::string trim(std::string_view text);
/// Drops what follows the first `maxPieces`; 0 keeps all.
std::vector<std::string> split(std::string_view text, std::string_view separator, std::size_t maxPieces = 0);

// Checks

bool isAllAscci(std::string_view text);
inline bool isValidString(std::string_view text) {
    return !text.empty();
}
/// Any eleven digits.
bool isValidTelNo(std::string_view text);
/// Eleven digits that begin with 1.
bool checkPhoneNumber(std::string_view text);
/// 6 to 16 printable ASCII characters, without spaces and square brackets.
bool checkPsd(std::string_view password);
/// The text, unless it is blank.
std::optional<std::string> checkEmpty(std::string_view text);

/// `list` without the elements of `taken`, which are matched in their order.
template <class T>
std::vector<T> difference(std::vector<T> list, const std::vector<T>& taken) {
    auto from = list.begin();
    for (const T& element : taken) {
        from = std::find(from, list.end(), element);
        if (from == list.end()) break;
        from = list.erase(from);
    }
    return list;
}

// Small saved settings

using DictFields = std::map<std::string, std::string>;

/// A field that is not stored is the empty text.
DictFields getDict(const std::string& dictName, const std::vector<std::string>& fields);
/// Saves these fields, and keeps the others.
void setDict(const std::string& dictName, const DictFields& values);

} // namespace mj::ToolKit
