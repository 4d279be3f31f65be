// Writes the fields of a body.
#pragma once

#include "protocol/wire.h"

namespace mj {

/// A number too large for its field is written as the nearest one that fits, so that a fortune beyond 32 bits does not
/// arrive as a debt.
class WireWriter final : public Wire {
public:
    /// Hands over what was written.
    std::string take() { return std::move(m_body); }

private:
    std::int64_t transferNumber(Width width, std::int64_t value, int fallback) override;
    void transferText(std::string& field, TextKind kind) override;

    std::string m_body;
};

} // namespace mj
