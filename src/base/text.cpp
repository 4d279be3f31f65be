#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace mj {
namespace {

constexpr char32_t kReplacement = 0xfffd;

struct Character {
    char32_t code;
    std::size_t bytes;
};

Character firstCharacter(std::string_view text) {
    constexpr Character kInvalid{kReplacement, 1};
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return kInvalid;
    char32_t code = lead & 0x7f >> length;
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return kInvalid;
        code = code << 6 | (byte & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code < kSmallestOfLength[length] || code > 0x10ffff || surrogate ? kInvalid : Character{code, length};
}

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return result;
}

} // namespace

std::vector<std::string_view> utf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        characters.push_back(text.substr(0, firstCharacter(text).bytes));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

std::size_t utf8Length(std::string_view text) {
    return decodeUtf8(text).size();
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const auto [code, bytes] = firstCharacter(text);
        codes += code;
        text.remove_prefix(bytes);
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLeadMark[] = {0x00, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t code : text) {
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(kLeadMark[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return bytes;
}

bool isInvisible(char32_t code) {
    // The controls, then the characters that Unicode marks as ignorable by default, both as ranges.
    constexpr std::pair<char32_t, char32_t> kInvisible[] = {
        {0x0000, 0x001f}, {0x007f, 0x009f},   {0x00ad, 0x00ad},   {0x034f, 0x034f},   {0x061c, 0x061c},
        {0x115f, 0x1160}, {0x17b4, 0x17b5},   {0x180b, 0x180f},   {0x200b, 0x200f},   {0x202a, 0x202e},
        {0x2060, 0x206f}, {0x3164, 0x3164},   {0xfe00, 0xfe0f},   {0xfeff, 0xfeff},   {0xffa0, 0xffa0},
        {0xfff0, 0xfff8}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff},
    };
    const auto* const after = std::ranges::upper_bound(kInvisible, code, {}, &std::pair<char32_t, char32_t>::first);
    return after != std::begin(kInvisible) && code <= (after - 1)->second;
}

std::size_t emojiSequenceLength(std::u32string_view codes) {
    const auto regionalLetter = [](char32_t code) { return code >= 0x1f1e6 && code <= 0x1f1ff; };
    if (codes.size() >= 2 && regionalLetter(codes[0]) && regionalLetter(codes[1])) return 2;
    constexpr char32_t kJoiner = 0x200d;
    const auto modifies = [](char32_t code) {
        return code == 0xfe0f || code == 0x20e3 || (code >= 0x1f3fb && code <= 0x1f3ff) ||
               (code >= 0xe0020 && code <= 0xe007f);
    };
    std::size_t length = codes.empty() ? 0 : 1;
    while (length < codes.size()) {
        if (modifies(codes[length]))
            ++length;
        else if (codes[length] == kJoiner && length + 1 < codes.size())
            length += 2;
        else
            break;
    }
    return length;
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    const auto pieces = split(text, from);
    std::string result = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) result.append(to).append(pieces[i]);
    return result;
}

std::string percentEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        if (plain)
            result += c;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

} // namespace mj
