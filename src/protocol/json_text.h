// A packet's field that travels as the text of a JSON object and is read into its record as the packet is read, so
// that nothing past the packet sees the text.
#pragma once

#include "base/json_fields.h"
#include "protocol/wire.h"

#include <optional>
#include <string>

namespace mj {

/// A text that is no JSON object reads as a record of defaults.
template <JsonRecord T>
Wire& jsonText(Wire& io, T& record) {
    std::string text = io.reading() ? std::string{} : toJson(record).encode();
    io.string(text);
    if (io.reading()) record = fromJson<T>(Json::decode(text));
    return io;
}

/// Nothing, for a text that is no JSON object; nothing travels as the empty text.
template <JsonRecord T>
Wire& jsonText(Wire& io, std::optional<T>& record) {
    std::string text = !io.reading() && record ? toJson(*record).encode() : std::string{};
    io.string(text);
    if (!io.reading()) return io;
    const Json node = Json::decode(text);
    record = node.isObject() ? std::optional(fromJson<T>(node)) : std::nullopt;
    return io;
}

} // namespace mj
