#include "protocol/wire_reader.h"

#include "protocol/compression.h"
#include "protocol/protocol_error.h"

namespace mj {

std::optional<std::string_view> WireReader::take(std::size_t size) {
    const std::string_view taken = m_rest.substr(0, size);
    m_rest.remove_prefix(taken.size());
    if (taken.size() < size) return std::nullopt;
    return taken;
}

std::int64_t WireReader::transferNumber(Width width, std::int64_t, int fallback) {
    const auto bytes = take(static_cast<std::size_t>(width));
    if (!bytes) return fallback;
    std::int64_t value = static_cast<signed char>(bytes->front());
    for (const char next : bytes->substr(1)) value = value * 256 + static_cast<unsigned char>(next);
    return value;
}

void WireReader::transferText(std::string& field, TextKind kind) {
    bool isDeflated = false;
    if (kind == TextKind::Compressed) byte(isDeflated);
    std::uint32_t length = 0;
    int32(length, 0);
    field = take(length).value_or("");
    if (!isDeflated || field.empty()) return;

    auto inflated = inflateText(field, kMaxInflatedSize);
    if (!inflated) throw ProtocolError("a compressed string is corrupt or too long");
    field = std::move(*inflated);
}

} // namespace mj
