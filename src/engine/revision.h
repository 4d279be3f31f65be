// A count of the changes to something drawn, by which a frame tells whether what it recorded of it still holds.
#pragma once

#include <cstdint>

namespace mj {

/// Each value is handed out once in the run, so no two things, and no two states of one thing, share it.
class Revision {
public:
    Revision() : m_value(next()) {}
    Revision(const Revision&) : m_value(next()) {}
    Revision& operator=(const Revision&) {
        bump();
        return *this;
    }

    void bump() { m_value = next(); }
    std::uint64_t value() const { return m_value; }

private:
    static std::uint64_t next() { return ++s_last; }

    static inline std::uint64_t s_last = 0;
    std::uint64_t m_value;
};

} // namespace mj
