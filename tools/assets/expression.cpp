/*
 * Works formulas out while parsing them, without building a tree. substitute() finds the braces in
 * a text, evaluatePadded() splits off a padding suffix, and evaluate() runs a Parser whose methods
 * call each other by precedence and consume the front of one shared view. Values pass between them
 * as text and become numbers only where an operator or function needs one. zipLists() stands apart
 * from the parser and turns comma lists and ranges into sets of variables.
 */
#include "tools/assets/expression.h"

#include "tools/assets/error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace mj::assets {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

std::string fromBool(bool value) {
    return value ? "1" : "0";
}

/// About how many font sizes wide a text is: a Chinese character is one.
double widthInEms(std::string_view text) {
    double width = 0;
    // UTF-8 continuation bytes (0x80 to 0xBF) add nothing, so a character of several bytes counts
    // once, at its lead byte: "a 中" is 0.6 + 0.26 + 1 = 1.86.
    for (const unsigned char byte : text) width += byte == ' ' ? 0.26 : byte < 0x80 ? 0.6 : byte >= 0xC0 ? 1 : 0;
    return width;
}

/// The same fraction in [0, 1) for the same seed, for scattering things.
double noise(double seed) {
    const double wave = std::sin(seed * 12.9898 + 1) * 43758.5453;
    return wave - std::floor(wave);
}

// `arguments` must not be empty; atom() parses at least one. Except for "ems", the first argument
// has to be a number.
std::string call(std::string_view function, const std::vector<std::string>& arguments) {
    if (function == "ems") return toText(widthInEms(arguments[0]));
    const double first = toNumber(arguments[0]);
    // The first argument counts from zero among those after it: pick(1, a, b, c) has four
    // arguments and returns arguments[2], the value of b. An index out of range ends in the
    // failure below.
    if (function == "pick" && first >= 0 && first + 1 < static_cast<double>(arguments.size()))
        return arguments[static_cast<std::size_t>(first) + 1];
    if (function == "min") return std::ranges::min(arguments, {}, toNumber);
    if (function == "max") return std::ranges::max(arguments, {}, toNumber);
    if (function == "abs") return toText(std::abs(first));
    if (function == "floor") return toText(std::floor(first));
    if (function == "sqrt") return toText(std::sqrt(first));
    if (function == "sin") return toText(std::sin(first * kDegree));
    if (function == "cos") return toText(std::cos(first * kDegree));
    if (function == "noise") return toText(noise(first));
    fail("cannot work out {}({}, ...)", function, arguments[0]);
}

/// Recursive descent, from the loosest operator to the tightest.
class Parser {
public:
    Parser(std::string_view formula, const Variables& variables) : m_rest(formula), m_variables(variables) {}

    // Text left over is an error, so "2 3" fails at "3" instead of giving 2.
    std::string whole() {
        auto value = choice();
        skipSpaces();
        if (!m_rest.empty()) fail("unexpected \"{}\"", m_rest);
        return value;
    }

private:
    // Both branches are worked out whatever the condition is, because that is how their text gets
    // consumed; an unknown name in the branch not chosen still fails.
    std::string choice() {
        const auto condition = comparison();
        if (!take("?")) return condition;
        const auto yes = choice();
        expect(":");
        const auto no = choice();
        return isTrue(condition) ? yes : no;
    }

    // Equality compares texts and the other operators compare numbers: a variable holding "02" is
    // not equal to 2.
    std::string comparison() {
        const auto left = sum();
        if (take("==")) return fromBool(left == sum());
        if (take("!=")) return fromBool(left != sum());
        // Tried before ">", which would match the first character and leave the "=" unread.
        if (take(">=")) return fromBool(toNumber(left) >= toNumber(sum()));
        if (take(">")) return fromBool(toNumber(left) > toNumber(sum()));
        return left;
    }

    std::string sum() {
        for (auto value = product();;) {
            if (take("+"))
                value = toText(toNumber(value) + toNumber(product()));
            else if (take("-"))
                value = toText(toNumber(value) - toNumber(product()));
            else
                return value;
        }
    }

    // Groups from the left, and each step is rounded by toText(): 1 / 3 * 3 becomes 0.3333 * 3,
    // which is 0.9999.
    std::string product() {
        for (auto value = atom();;) {
            if (take("*"))
                value = toText(toNumber(value) * toNumber(atom()));
            else if (take("/"))
                value = toText(toNumber(value) / toNumber(atom()));
            else if (take("%"))
                value = toText(std::fmod(toNumber(value), toNumber(atom())));
            else
                return value;
        }
    }

    std::string atom() {
        if (take("-")) return toText(-toNumber(atom()));
        if (take("!")) return fromBool(!isTrue(atom()));
        if (take("(")) return closedBy(")", choice());
        if (take("'")) return closedBy("'", takeWhile([](char c) { return c != '\''; }));
        // Names and numbers are read alike, dots included; the first character then decides, and
        // anything but a letter makes it a number.
        const auto word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty()) fail("a value is missing");
        if (!std::isalpha(word[0])) return toText(toNumber(word));
        // Checked before the variables, so a name followed by "(" is a function even when a
        // variable has that name.
        if (take("(")) {
            std::vector arguments{choice()};
            while (take(",")) arguments.push_back(choice());
            return closedBy(")", call(word, arguments));
        }
        const auto found = m_variables.find(word);
        if (found == m_variables.end()) fail("\"{}\" has no value", word);
        return found->second;
    }

    template <class Test>
    std::string takeWhile(Test belongs) {
        const std::string taken(m_rest.begin(), std::ranges::find_if_not(m_rest, belongs));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    void skipSpaces() {
        takeWhile([](char c) { return c == ' '; });
    }

    // A mismatch consumes nothing but spaces, so callers can try one token after another.
    bool take(std::string_view token) {
        skipSpaces();
        if (!m_rest.starts_with(token)) return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!take(token)) fail("\"{}\" is missing", token);
    }

    // `value` is worked out before the call begins, so the closing token is next in m_rest when
    // expect() looks for it.
    std::string closedBy(std::string_view token, std::string value) {
        expect(token);
        return value;
    }

    // The unread part of the formula, a view into the caller's text, which must outlive the
    // parser.
    std::string_view m_rest;
    const Variables& m_variables;
};

// With n = 7, "n:04" splits into "n" and "04" and gives "0007". A formula with "?" is never split,
// since its ":0" may be the other branch of a choice.
std::string evaluatePadded(std::string_view formula, const Variables& variables) {
    const auto colon = formula.rfind(":0");
    if (colon == formula.npos || formula.find('?') != formula.npos) return evaluate(formula, variables);
    return fmt::format("{:0>{}}", evaluate(formula.substr(0, colon), variables),
                       static_cast<int>(toNumber(formula.substr(colon + 1))));
}

std::vector<std::string> itemsOf(std::string_view list) {
    std::vector<std::string> items;
    // Running up to and including the size keeps empty items: "" gives one empty item, and "a,"
    // gives "a" and "".
    for (std::size_t start = 0; start <= list.size();) {
        const auto item = list.substr(start, list.find(',', start) - start);
        start += item.size() + 1;
        // An item that begins with ".." stays text. Otherwise "1..3" gives 1, 2 and 3, and "3..1"
        // gives nothing.
        if (const auto dots = item.find(".."); dots != item.npos && dots > 0) {
            const double last = toNumber(item.substr(dots + 2));
            for (double number = toNumber(item.substr(0, dots)); number <= last; ++number)
                items.push_back(toText(number));
        } else {
            items.emplace_back(item);
        }
    }
    return items;
}

} // namespace

// The whole text must be a number: "", " 12" and "12px" all fail.
double toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) fail("\"{}\" is not a number", text);
    return number;
}

std::string toText(double number) {
    // Rounded, so that sin(180) is "0"; adding zero turns "-0" into "0".
    return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

// This looks at the text, so a variable holding "0.0" is true, while a literal 0.0 has become "0"
// by then.
bool isTrue(std::string_view value) {
    return !value.empty() && value != "0";
}

std::string evaluate(std::string_view formula, const Variables& variables) {
    return within("{" + std::string(formula) + "}", [&] { return Parser(formula, variables).whole(); });
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    // Only the remaining input is searched, so braces in a value that was put in are not evaluated
    // again. The first "}" ends a formula, even inside quotes.
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos) fail("\"{}\" is not closed", text.substr(open));
        result += text.substr(0, open);
        result += evaluatePadded(text.substr(open + 1, close - open - 1), variables);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::vector<Variables> zipLists(const Variables& lists) {
    // Starting with one empty set means that no lists give one set, not none; crossed() relies on
    // this to keep its members.
    std::vector<Variables> sets(1);
    for (bool first = true; const auto& [name, list] : lists) {
        const auto items = itemsOf(list);
        // The first list by name sets the count that the others must match.
        if (std::exchange(first, false)) sets.resize(items.size());
        if (items.size() != sets.size()) fail("the list \"{}\" has {} items, not {}", name, items.size(), sets.size());
        for (std::size_t i = 0; i < items.size(); ++i) sets[i][name] = items[i];
    }
    return sets;
}

} // namespace mj::assets
