#include "base/json.h"

#include "base/saturating.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace mj {
namespace {

const Json kNull;

std::uint64_t& compared() {
    thread_local std::uint64_t count = 0;
    return count;
}

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct SameName {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        ++compared();
        return a == b;
    }
};

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(" \t\r\n") + 1;
    Number number{};
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

} // namespace

struct Json::KeyIndex : std::unordered_map<std::string, std::size_t, NameHash, SameName> {};

void Json::DropIndex::operator()(KeyIndex* index) const {
    delete index;
}

Json::Json(const Json& other)
    : m_kind(other.m_kind), m_integer(other.m_integer), m_real(other.m_real), m_text(other.m_text),
      m_keys(other.m_keys), m_items(other.m_items), m_index(other.m_index ? new KeyIndex(*other.m_index) : nullptr) {}
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// By way of a copy, since `other` may be a part of this value.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json Json::object(std::initializer_list<Member> members) {
    Json made = object();
    for (const auto& [key, value] : members) made.set(key, value);
    return made;
}

Json Json::object() {
    Json made;
    made.m_kind = Kind::Object;
    return made;
}

Json Json::array(std::vector<Json> items) {
    Json made;
    made.m_kind = Kind::Array;
    made.m_items = std::move(items);
    return made;
}

std::uint64_t Json::namesCompared() {
    return compared();
}

std::size_t Json::position(std::string_view key) const {
    if (m_index) {
        const auto found = m_index->find(key);
        return found == m_index->end() ? m_keys.size() : found->second;
    }
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (SameName{}(m_keys[i], key)) return i;
    }
    return m_keys.size();
}

void Json::reindex() {
    if (m_keys.size() < kIndexedFrom) {
        m_index.reset();
        return;
    }
    m_index.reset(new KeyIndex);
    m_index->reserve(m_keys.size());
    // The first of a name given twice is the one found.
    for (std::size_t i = 0; i < m_keys.size(); ++i) m_index->emplace(m_keys[i], i);
}

std::optional<std::string> Json::closeObject() {
    reindex();
    std::vector<std::size_t> kept;
    std::optional<std::string> dropped;
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (position(m_keys[i]) == i)
            kept.push_back(i);
        else if (!dropped)
            dropped = m_keys[i];
    }
    if (kept.size() == m_keys.size()) return dropped;
    std::vector<std::string> keys;
    std::vector<Json> items;
    keys.reserve(kept.size());
    items.reserve(kept.size());
    for (const std::size_t i : kept) {
        keys.push_back(std::move(m_keys[i]));
        items.push_back(std::move(m_items[i]));
    }
    m_keys = std::move(keys);
    m_items = std::move(items);
    reindex();
    return dropped;
}

const Json& Json::operator[](std::string_view key) const {
    const std::size_t found = position(key);
    return found < m_keys.size() ? m_items[found] : kNull;
}

const Json& Json::operator[](std::size_t position) const {
    return isArray() && position < m_items.size() ? m_items[position] : kNull;
}

std::optional<int> Json::toInt() const {
    const auto wide = toInt64();
    if (!wide) return std::nullopt;
    return saturatingCast<int>(*wide);
}

std::optional<std::int64_t> Json::toInt64() const {
    if (m_kind == Kind::Integer) return m_integer;
    if (const auto exact = parseNumber<std::int64_t>(m_text)) return exact;
    const auto real = toDouble();
    if (!real) return std::nullopt;
    constexpr double kLargest = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(*real, -kLargest, kLargest));
}

std::optional<double> Json::toDouble() const {
    if (m_kind == Kind::Integer) return static_cast<double>(m_integer);
    const auto real = m_kind == Kind::Real ? m_real : parseNumber<double>(m_text);
    return real && std::isfinite(*real) ? real : std::nullopt;
}

std::optional<std::string> Json::toString() const {
    switch (m_kind) {
    case Kind::Text: return m_text;
    case Kind::Integer: return std::to_string(m_integer);
    case Kind::Real: return fmt::format("{}", m_real);
    default: return std::nullopt;
    }
}

std::optional<bool> Json::toBool() const {
    if (isBool()) return m_integer != 0;
    if (const auto number = toDouble()) return *number != 0;
    return std::nullopt;
}

std::string Json::asString(std::string_view fallback) const {
    return toString().value_or(std::string(fallback));
}

Json& Json::set(std::string_view key, Json value) {
    if (!isObject()) *this = object();
    const std::size_t found = position(key);
    if (found < m_keys.size()) {
        m_items[found] = std::move(value);
        return *this;
    }
    m_keys.emplace_back(key);
    m_items.push_back(std::move(value));
    if (m_index) {
        m_index->emplace(m_keys.back(), found);
    } else if (m_keys.size() >= kIndexedFrom) {
        reindex();
    }
    return *this;
}

Json& Json::merge(const Json& other) {
    for (std::size_t i = 0; i < other.m_keys.size(); ++i) set(other.m_keys[i], other.m_items[i]);
    return *this;
}

void Json::erase(std::string_view key) {
    const std::size_t found = position(key);
    if (found == m_keys.size()) return;
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(found));
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(found));
    if (m_index) reindex();
}

Json& Json::push(Json value) {
    if (!isArray()) *this = array();
    m_items.push_back(std::move(value));
    return *this;
}

bool Json::operator==(const Json& other) const {
    if (isNumber() && other.isNumber() && m_kind != other.m_kind) return toDouble() == other.toDouble();
    return m_kind == other.m_kind && m_integer == other.m_integer && m_real == other.m_real && m_text == other.m_text &&
           m_keys == other.m_keys && m_items == other.m_items;
}

} // namespace mj
