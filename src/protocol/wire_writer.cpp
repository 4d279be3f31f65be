#include "protocol/wire_writer.h"

#include "protocol/compression.h"

#include <algorithm>
#include <limits>

namespace mj {

std::int64_t WireWriter::transferNumber(Width width, std::int64_t value, int) {
    const int bits = 8 * static_cast<int>(width);
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max() >> (64 - bits);
    value = std::clamp(value, -largest - 1, largest);
    for (int shift = bits - 8; shift >= 0; shift -= 8) m_body += static_cast<char>(value >> shift);
    return value;
}

void WireWriter::transferText(std::string& field, TextKind kind) {
    const bool isDeflated = kind == TextKind::Compressed;
    if (isDeflated) filler(Width::Byte, 1);
    const std::string bytes = isDeflated ? deflateText(field) : field;
    filler(Width::Int32, static_cast<int>(bytes.size()));
    m_body += bytes;
}

} // namespace mj
