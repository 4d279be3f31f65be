/*
 * Turns a manifest's text into rows in two stages. parseLines() splits lines into words, keeps
 * track of the current group and expands the parameters into the members of a family.
 * parseManifest() then makes a Row for each member, substituting that member's values into the
 * name, size and source. Both stages run inside within(), so an error names the file and line.
 */
#include "tools/assets/manifest.h"

#include "tools/assets/error.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace mj::assets {
namespace {

constexpr int kLargestSide = 4096;

/// Splits at spaces outside quotes and braces, and drops the quotes and a comment.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words(1);
    bool quoted = false;
    bool braced = false;
    for (const char c : line) {
        // Braces stay in the word, unlike quotes, because substitute() needs them later.
        if (c == '{' || c == '}') braced = c == '{';
        if (c == '"')
            quoted = !quoted;
        else if (c == '#' && !quoted && words.back().empty())
            break;
        else if (c != ' ' || quoted || braced)
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (quoted) fail("a quote is not closed");
    if (words.back().empty()) words.pop_back();
    return words;
}

// The lists vary fastest: two members and a list of three give six, the first member's three
// first. insert() does not overwrite, so a list's value wins over the member's value of the same
// name.
std::vector<Variables> crossed(const std::vector<Variables>& members, const Variables& lists) {
    std::vector<Variables> result;
    for (const auto& member : members)
        for (auto& values : zipLists(lists)) {
            values.insert(member.begin(), member.end());
            result.push_back(std::move(values));
        }
    return result;
}

/// The parameters of each member of the family that a row's "key=value" words describe.
std::vector<Variables> membersOf(const std::vector<std::string>& words) {
    // One empty member to start with, so that a row without lists still describes one picture.
    // "a=[1,2] * b=[x,y]" gives 1x, 1y, 2x, 2y; without the "*" the lists advance together and
    // give 1x, 2y.
    std::vector<Variables> members(1);
    Variables lists;
    // Kept in written order, because a value may use those before it.
    std::vector<std::pair<std::string, std::string>> plain;
    for (const auto& word : words) {
        if (word == "*") {
            members = crossed(members, lists);
            lists.clear();
            continue;
        }
        const auto equals = word.find('=');
        if (equals == word.npos) fail("\"{}\" is not key=value", word);
        const auto key = word.substr(0, equals);
        const auto value = word.substr(equals + 1);
        if (value.starts_with('[') && value.ends_with(']'))
            lists[key] = value.substr(1, value.size() - 2);
        else
            plain.emplace_back(key, value);
    }
    members = crossed(members, lists);
    for (auto& member : members)
        for (const auto& [key, value] : plain) member[key] = substitute(value, member);
    return members;
}

Row rowOf(const std::vector<std::string>& words, const Variables& parameters) {
    Row row{.name = substitute(words[0], parameters), .source = substitute(words[2], parameters)};
    row.parameters = parameters;
    if (row.name.find(' ') != row.name.npos) fail("the name \"{}\" has a space", row.name);
    if (parameters.contains("scale")) row.scale = static_cast<int>(toNumber(parameters.at("scale")));

    std::istringstream size(substitute(words[1], parameters));
    char by = 0;
    size >> row.width >> by >> row.height;
    // eof() rejects anything after the height, as in "80x40px". The limit counts pixels, so at
    // scale 2 a side may have 2048 units.
    if (!size || !size.eof() || by != 'x' || std::min({row.width, row.height, row.scale}) < 1 ||
        std::max(row.width, row.height) * row.scale > kLargestSide)
        fail("\"{}\" is not a size like 80x40 of at most {} pixels a side", size.str(), kLargestSide);
    return row;
}

} // namespace

std::vector<Line> parseLines(const std::string& file, const std::string& text, std::size_t leading) {
    std::vector<Line> result;
    std::string group = std::filesystem::path(file).stem();
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts blank lines and comments too, so the number matches the file.
        auto origin = fmt::format("{}:{}", file, ++number);
        within(origin, [&] {
            auto words = wordsOf(line);
            if (words.empty()) return;
            if (words.size() == 1 && words[0].starts_with('[') && words[0].ends_with(']')) {
                group = words[0].substr(1, words[0].size() - 2);
                return;
            }
            if (words.size() < leading) fail("a row needs {} words before its parameters", leading);
            auto members = membersOf({words.begin() + static_cast<std::ptrdiff_t>(leading), words.end()});
            // Only now can the parameters be cut off, since membersOf() has read them.
            words.resize(leading);
            result.push_back({std::move(words), std::move(members), group, std::move(origin)});
        });
    }
    return result;
}

std::vector<Row> parseManifest(const std::string& file, const std::string& text) {
    std::vector<Row> rows;
    for (const Line& line : parseLines(file, text, 3))
        within(line.origin, [&] {
            for (const auto& parameters : line.members) {
                Row& row = rows.emplace_back(rowOf(line.words, parameters));
                row.group = line.group;
                row.origin = line.origin;
            }
        });
    return rows;
}

} // namespace mj::assets
