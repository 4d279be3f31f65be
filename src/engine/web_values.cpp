/*
 * Reads single fields of a web reply with defaults for missing ones, and flattens a whole JSON
 * value into one text by recursion, each nested value opening with its own marker.
 */
#include "engine/web_values.h"

#include <fmt/core.h>

#include <map>

namespace mj {
namespace {

// Agreed with the server.
constexpr const char* kRecordMarker = "K";
constexpr const char* kValueMarker = "T";

bool isLetterOrDigit(char c) {
    // Plain ranges instead of `isalnum`, so the locale has no say and each byte of a multi-byte
    // UTF-8 character is dropped.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

double GetNumFromJsonTable(const Json& node, std::string_view key, std::optional<double> fallback) {
    const Json& field = node[key];
    // An object counts as missing here, so without a fallback it gives 0, not -1.
    const bool hasValue = field.exists() && !field.isObject();
    return field.asDouble(fallback.value_or(hasValue ? -1 : 0));
}

std::string GetStrFromJsonTable(const Json& node, std::string_view key, std::string_view fallback) {
    const std::string text = node[key].asString();
    return text.empty() ? std::string(fallback) : text;
}

std::string Joins(const Json& value, std::string_view userKey) {
    // With userKey "u", {"b":[5,"x-y"],"a":1.5} becomes "Ka=KTu15b=K1=KTu52=KTuxy". An empty list
    // or object leaves just "K".
    std::string text = kRecordMarker;
    if (value.isNumber() || value.isString()) {
        std::string plain = value.isNumber() ? fmt::format("{:.14g}", value.asDouble()) : value.asString();
        std::erase_if(plain, [](char c) { return !isLetterOrDigit(c); });
        text.append(kValueMarker).append(userKey).append(plain);
    } else if (value.isArray()) {
        int position = 0;
        for (const Json& item : value.items()) text += fmt::format("{}={}", ++position, Joins(item, userKey));
    } else if (value.isObject()) {
        std::map<std::string_view, const Json*> members;
        for (const std::string& name : value.keys()) members[name] = &value[name];
        for (const auto& [name, member] : members) text += fmt::format("{}={}", name, Joins(*member, userKey));
    }
    return text;
}

} // namespace mj
