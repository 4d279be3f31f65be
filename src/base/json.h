// The one door to JSON text: a value that can be walked along any path and read leniently.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mj {

/// A missing member, a position past the end and a step into a plain value all give the null node, so
/// `reply["data"]["list"][0]["id"].asInt()` needs no checks. Members keep their order, and a name is given once: of
/// a text that names a member twice, the first is kept. An object of many members finds a name by an index, so that
/// filling or reading one costs in proportion to its size.
class Json {
public:
    struct Member;
    static constexpr int kMaxDepth = 64;
    /// From this many members on, an object keeps an index of its names.
    static constexpr std::size_t kIndexedFrom = 16;

    Json() = default;
    template <std::same_as<bool> Flag>
    Json(Flag value) : m_kind(Kind::Flag), m_integer(value) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Json(Integer value)
        : m_kind(Kind::Integer), m_integer(static_cast<std::int64_t>(value)) {}
    Json(double value) : m_kind(Kind::Real), m_real(value) {}
    /// A number kept in a type of its own that reads as its `Plain` number, as a count that reports its changes.
    template <class Number>
    requires std::integral<typename Number::Plain> Json(const Number& value)
        : Json(static_cast<typename Number::Plain>(value)) {}
    Json(std::string value) : m_kind(Kind::Text), m_text(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    // Out of line, to keep the many users of this header quick to compile.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// `Json::object({{"status", 1}, {"msg", "ok"}})`
    static Json object(std::initializer_list<Member> members);
    static Json object();
    static Json array(std::vector<Json> items = {});

    /// The object or array in `text`, or null if there is none; `errorString` then says why. Comments are allowed.
    static Json decode(std::string_view text);
    /// A step from a value into it: a member's name or an item's position.
    using Step = std::variant<std::string, std::size_t>;
    /// As `decode`, for a reader to which a name given twice is damage: `repeated` gets the steps to the first such
    /// name that the decoder meets, that name last, and stays empty when no object names a member twice.
    static Json decode(std::string_view text, std::vector<Step>& repeated);
    /// The reason of the last failed `decode`.
    static const std::string& errorString();
    /// On one line, or indented by `indent` spaces a level. Bytes that are not UTF-8 are replaced.
    std::string encode(int indent = -1) const;

    bool exists() const { return m_kind != Kind::Null; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isBool() const { return m_kind == Kind::Flag; }
    bool isNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }
    bool isString() const { return m_kind == Kind::Text; }
    bool isArray() const { return m_kind == Kind::Array; }
    bool isObject() const { return m_kind == Kind::Object; }

    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t position) const;
    bool contains(std::string_view key) const { return (*this)[key].exists(); }

    /// The elements of an array or the values of an object; nothing for anything else.
    const std::vector<Json>& items() const { return m_items; }
    /// The member names of an object, in the order of `items`.
    const std::vector<std::string>& keys() const { return m_keys; }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    /// A number, or a text that holds one. Fractions are cut off, and what is too large is clamped.
    std::optional<int> toInt() const;
    std::optional<std::int64_t> toInt64() const;
    std::optional<double> toDouble() const;
    /// A text, or a number written as text.
    std::optional<std::string> toString() const;
    /// A truth value, or whether a number is other than 0.
    std::optional<bool> toBool() const;

    int asInt(int fallback = 0) const { return toInt().value_or(fallback); }
    std::int64_t asInt64(std::int64_t fallback = 0) const { return toInt64().value_or(fallback); }
    double asDouble(double fallback = 0) const { return toDouble().value_or(fallback); }
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    std::string asString(std::string_view fallback = {}) const;
    bool asBool(bool fallback = false) const { return toBool().value_or(fallback); }

    /// Adds or replaces a member. Whatever was not an object becomes one.
    Json& set(std::string_view key, Json value);
    /// Sets every member of `other`.
    Json& merge(const Json& other);
    void erase(std::string_view key);
    /// Appends an element. Whatever was not an array becomes one.
    Json& push(Json value);

    bool operator==(const Json& other) const;

    /// How many member names the lookups of this thread have compared with the one they looked for, so that a test
    /// can tell how a lookup's work grows with an object's size.
    static std::uint64_t namesCompared();

private:
    enum class Kind { Null, Flag, Integer, Real, Text, Array, Object };
    friend struct JsonCodec;
    struct KeyIndex;
    struct DropIndex {
        void operator()(KeyIndex* index) const;
    };

    /// The position of the member named `key`, or the size when there is none.
    std::size_t position(std::string_view key) const;
    /// Drops later members of a name given twice and indexes the names of a large object, after the decoder filled
    /// the members in.
    /// Gives the first name that it dropped.
    std::optional<std::string> closeObject();
    void reindex();

    Kind m_kind = Kind::Null;
    std::int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
    std::vector<std::string> m_keys;
    std::vector<Json> m_items;
    /// For an object of `kIndexedFrom` members or more: each name's position.
    std::unique_ptr<KeyIndex, DropIndex> m_index;
};

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace mj
