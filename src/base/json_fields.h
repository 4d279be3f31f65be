// Records whose JSON fields are described once, for reading and writing alike, as packets describe their bytes:
//
//     struct MailEntry {
//         int id = 0;
//         std::string title;
//         void json(auto& io) { io("id", id)("title", title); }
//     };
//     const auto entry = fromJson<MailEntry>(reply["data"][0]);
#pragma once

#include "base/enum_from.h"
#include "base/json.h"
#include "base/saturating.h"

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace mj {

class JsonReader;

/// An object's members by name, in their order.
template <class T>
using JsonMembers = std::vector<std::pair<std::string, T>>;

/// A struct with `void json(auto& io)`.
template <class T>
concept JsonRecord = requires(T& record, JsonReader& io) {
    record.json(io);
};

/// Reads leniently: a field that is missing or cannot be read keeps the value it had, numbers are also taken from
/// texts, a list is also taken from an object's values, and a text is never anything but a value.
class JsonReader {
public:
    explicit JsonReader(const Json& node) : m_node(node) {}

    template <class T>
    JsonReader& operator()(std::string_view key, T& field) {
        read(m_node[key], field);
        return *this;
    }

    /// The node itself, for a field that the record reads in its own way.
    const Json& node() const { return m_node; }

    /// Whether `node` held a value of the field's kind.
    template <class T>
    static bool read(const Json& node, T& field) {
        if constexpr (std::same_as<T, bool>) {
            return assign(node.toBool(), field);
        } else if constexpr (std::is_integral_v<T>) {
            const auto value = node.toInt64();
            return value && assign(std::optional(saturatingCast<T>(*value)), field);
        } else if constexpr (Listed<T>) {
            // A number that names no value leaves the field alone, as a wrong kind of value does.
            const auto value = node.toInt64();
            const auto known = value ? knownEnum<T>(*value) : std::nullopt;
            return known && assign(known, field);
        } else if constexpr (std::is_floating_point_v<T>) {
            const auto value = node.toDouble();
            return value && assign(std::optional(static_cast<T>(*value)), field);
        } else if constexpr (std::same_as<T, std::string>) {
            return assign(node.toString(), field);
        } else if constexpr (std::same_as<T, Json>) {
            field = node;
            return node.exists();
        } else if constexpr (JsonRecord<T>) {
            if (!node.isObject()) return false;
            JsonReader io(node);
            field.json(io);
            return true;
        } else {
            return readContainer(node, field);
        }
    }

private:
    template <class V, class T>
    static bool assign(const std::optional<V>& value, T& field) {
        if (value) field = static_cast<T>(*value);
        return value.has_value();
    }

    /// Set only when the node holds something of its kind.
    template <class T>
    static bool readContainer(const Json& node, std::optional<T>& field) {
        T value = field.value_or(T{});
        if (!read(node, value)) return false;
        field = std::move(value);
        return true;
    }

    template <class T>
    static bool readContainer(const Json& node, std::vector<T>& field) {
        if (!node.isArray() && !node.isObject()) return false;
        field.clear();
        for (const Json& item : node.items()) read(item, field.emplace_back());
        return true;
    }

    template <class T>
    static bool readContainer(const Json& node, JsonMembers<T>& field) {
        if (!node.isObject()) return false;
        field.clear();
        for (std::size_t i = 0; i < node.size(); ++i)
            read(node.items()[i], field.emplace_back(node.keys()[i], T{}).second);
        return true;
    }

    /// An object's members by name, in the order of the names.
    template <class T>
    static bool readContainer(const Json& node, std::map<std::string, T>& field) {
        if (!node.isObject()) return false;
        field.clear();
        for (std::size_t i = 0; i < node.size(); ++i) read(node.items()[i], field[node.keys()[i]]);
        return true;
    }

    const Json& m_node;
};

/// Writes every field, an absent optional as nothing.
class JsonWriter {
public:
    template <class T>
    JsonWriter& operator()(std::string_view key, const T& field) {
        if constexpr (requires { field.has_value(); }) {
            if (field) m_node.set(key, write(*field));
        } else {
            m_node.set(key, write(field));
        }
        return *this;
    }

    Json& node() { return m_node; }

    template <class T>
    static Json write(const T& field) {
        if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
            return Json(field);
        } else if constexpr (Listed<T>) {
            return Json(static_cast<std::int64_t>(field));
        } else if constexpr (JsonRecord<T>) {
            JsonWriter io;
            // A description only reads its fields when it is given a writer.
            const_cast<T&>(field).json(io);
            return std::move(io.m_node);
        } else if constexpr (requires { field.begin()->second; }) {
            Json members = Json::object();
            for (const auto& [key, value] : field) members.set(key, write(value));
            return members;
        } else {
            std::vector<Json> items;
            for (const auto& item : field) items.push_back(write(item));
            return Json::array(std::move(items));
        }
    }

private:
    Json m_node = Json::object();
};

/// `T{}` with whatever `node` holds of its fields.
template <JsonRecord T>
T fromJson(const Json& node) {
    T record{};
    JsonReader::read(node, record);
    return record;
}

template <JsonRecord T>
Json toJson(const T& record) {
    return JsonWriter::write(record);
}

} // namespace mj
