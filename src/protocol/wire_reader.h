// Reads the fields of a body, and never past its end.
#pragma once

#include "protocol/wire.h"

#include <string_view>

namespace mj {

inline constexpr std::size_t kMaxInflatedSize = std::size_t{4} << 20;

/// A field that the body holds only in part counts as missing, and so does everything after it.
/// A compressed string that is corrupt or inflates past the limit throws ProtocolError.
class WireReader final : public Wire {
public:
    /// The body must outlive the reader.
    explicit WireReader(std::string_view body) : m_rest(body) {}

    bool reading() const override { return true; }
    bool atEnd() const override { return m_rest.empty(); }

private:
    std::int64_t transferNumber(Width width, std::int64_t value, int fallback) override;
    void transferText(std::string& field, TextKind kind) override;
    std::optional<std::string_view> take(std::size_t size);

    std::string_view m_rest;
};

} // namespace mj
