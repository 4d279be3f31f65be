/*
 * Turns JSON values from the state file into typed ones, and throws `DamagedState` for any that
 * don't fit. The `stored...` functions check kind and range and return the value; the `restore`
 * overloads call them with the place's current value as the fallback. The exception starts with
 * the problem alone, and callers add its place from the inside out as it passes through them.
 */
#include "standin/stored.h"

#include <cmath>
#include <utility>
#include <variant>

namespace mj::standin {
namespace {

/// The value as the message shows it: enough to find it by, however large it is.
std::string shown(const Json& value) {
    constexpr std::size_t kLongest = 40;
    std::string text = value.encode();
    if (text.size() <= kLongest) return text;
    // `text[end]` is the first byte dropped; if it continues a UTF-8 letter, the cut moves back to
    // where that letter starts. For a three-byte letter at bytes 39 to 41, `end` goes from 40 to
    // 39.
    std::size_t end = kLongest;
    // Not within a letter.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

/// Whole numbers only: the file never holds a fraction, and `Json` would cut one off.
std::int64_t wholeNumber(const Json& value) {
    const double real = value.asDouble();
    if (!value.isNumber() || std::trunc(real) != real) throw DamagedState(shown(value) + " should be a whole number");
    const std::int64_t whole = value.asInt64();
    // `Json` clamps what lies beyond 64 bits.
    if (static_cast<double>(whole) != real) throw DamagedState(shown(value) + " is out of range");
    return whole;
}

} // namespace

DamagedState::DamagedState(std::string problem) : m_problem(std::move(problem)) {
    describe();
}

// Puts the key in front of the place so far. A dot separates names, but none goes before a
// bracket: "accounts" and "[3].money" give "accounts[3].money".
void DamagedState::within(std::string_view key) {
    m_where = std::string(key) + (m_where.empty() || m_where.starts_with('[') ? "" : ".") + m_where;
    describe();
}

void DamagedState::within(std::size_t position) {
    m_where = "[" + std::to_string(position) + "]" + (m_where.empty() || m_where.starts_with('[') ? "" : ".") + m_where;
    describe();
}

// The text is kept in a member because `what` returns a pointer into it; every `within` must
// rebuild it, which ends the earlier pointer's validity.
void DamagedState::describe() {
    m_what = m_where.empty() ? m_problem : m_where + ": " + m_problem;
}

Json decodeStored(std::string_view text) {
    std::vector<Json::Step> repeated;
    Json state = Json::decode(text, repeated);
    if (!state.isObject())
        throw DamagedState(state.isNull() ? "holds no JSON: " + Json::errorString() : "holds no JSON object");
    if (!repeated.empty()) {
        DamagedState damage("is given twice");
        // Walked backwards because `within` adds each part in front, so the innermost has to come
        // first.
        for (auto step = repeated.rbegin(); step != repeated.rend(); ++step)
            std::visit([&damage](const auto& part) { damage.within(part); }, *step);
        throw damage;
    }
    return state;
}

int storedInt(const Json& value, int fallback) {
    if (value.isNull()) return fallback;
    const std::int64_t whole = wholeNumber(value);
    // 3000000000 passes as a whole number of 64 bits but not as an `int`; the cast below would
    // change it.
    if (!std::in_range<int>(whole)) throw DamagedState(shown(value) + " is out of range");
    return static_cast<int>(whole);
}

std::int64_t storedInt64(const Json& value, std::int64_t fallback) {
    return value.isNull() ? fallback : wholeNumber(value);
}

bool storedBool(const Json& value, bool fallback) {
    if (value.isNull()) return fallback;
    if (!value.isBool()) throw DamagedState(shown(value) + " should be true or false");
    return value.asBool();
}

std::string storedString(const Json& value, std::string_view fallback) {
    if (value.isNull()) return std::string(fallback);
    if (!value.isString()) throw DamagedState(shown(value) + " should be a text");
    return value.asString();
}

UserId storedUserId(const Json& value, UserId fallback) {
    if (value.isNull()) return fallback;
    const auto id = userIdOf(wholeNumber(value));
    if (!id) throw DamagedState(shown(value) + " is out of the range of ids");
    return *id;
}

// Has no fallback: an absent value is damage here, unlike for a list.
const Json& storedObject(const Json& value) {
    if (!value.isObject()) throw DamagedState(shown(value) + " should be an object");
    return value;
}

const std::vector<Json>& storedList(const Json& value) {
    if (!value.isNull() && !value.isArray()) throw DamagedState(shown(value) + " should be a list");
    return value.items();
}

// An absent list passes whatever `size` is, so check for an empty result before indexing.
const std::vector<Json>& storedList(const Json& value, std::size_t size) {
    const std::vector<Json>& items = storedList(value);
    if (!value.isNull() && items.size() != size)
        throw DamagedState(shown(value) + " should hold " + std::to_string(size) + " items");
    return items;
}

// The place's own value is the fallback, so a field's initializer serves as its default.
void restore(const Json& saved, int& value) {
    value = storedInt(saved, value);
}

void restore(const Json& saved, std::int64_t& value) {
    value = storedInt64(saved, value);
}

void restore(const Json& saved, bool& value) {
    value = storedBool(saved, value);
}

void restore(const Json& saved, std::string& value) {
    value = storedString(saved, value);
}

void restore(const Json& saved, UserId& value) {
    value = storedUserId(saved, value);
}

} // namespace mj::standin
