// What a seeded run did, a line for each thing, so that two runs from the same seed can be held against each other.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class RunTrace {
public:
    /// A long run keeps only the digest of its lines.
    explicit RunTrace(bool keepLines = true) : m_keepLines(keepLines) {}

    void note(std::string_view line);
    /// Of every line so far, in order.
    std::uint64_t digest() const { return m_digest; }
    std::size_t lines() const { return m_count; }

    /// Where two runs part: the first line that differs and a few before it, or empty when they do not.
    static std::string firstDifference(const RunTrace& first, const RunTrace& second);
    /// A digest of bytes, as a trace line gives them.
    static std::uint64_t hashOf(std::string_view bytes, std::uint64_t hash = kOffset);

private:
    static constexpr std::uint64_t kOffset = 0xcbf29ce484222325;

    bool m_keepLines;
    std::uint64_t m_digest = kOffset;
    std::size_t m_count = 0;
    std::vector<std::string> m_lines;
};

} // namespace mj
