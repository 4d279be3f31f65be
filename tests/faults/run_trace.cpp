/*
 * Folds each noted line into a running digest and a count, and keeps the lines themselves only
 * when asked, so that two runs compare cheaply and are searched only once they differ.
 */
#include "faults/run_trace.h"

#include <fmt/core.h>

#include <algorithm>

namespace mj {

// FNV-1a.
std::uint64_t RunTrace::hashOf(std::string_view bytes, std::uint64_t hash) {
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

void RunTrace::note(std::string_view line) {
    // The newline hashed before each line marks where it begins: "ab" then "c" gives other bytes
    // than "a" then "bc".
    m_digest = hashOf(line, hashOf("\n", m_digest));
    ++m_count;
    if (m_keepLines) m_lines.emplace_back(line);
}

std::string RunTrace::firstDifference(const RunTrace& first, const RunTrace& second) {
    if (first.m_digest == second.m_digest && first.m_count == second.m_count) return {};
    if (!first.m_keepLines || !second.m_keepLines)
        return fmt::format("the digests differ after {} and {} lines", first.m_count, second.m_count);
    // Stops at the shorter run's end if that run is a beginning of the other; one iterator is then
    // an end and must not be read.
    const auto [one, other] = std::ranges::mismatch(first.m_lines, second.m_lines);
    const auto at = static_cast<std::size_t>(one - first.m_lines.begin());
    std::string said = fmt::format("the runs part at line {} of {} and {}:\n", at + 1, first.m_count, second.m_count);
    for (std::size_t line = at >= 8 ? at - 8 : 0; line < at; ++line) said += "  " + first.m_lines[line] + "\n";
    said += fmt::format("  first:  {}\n", one == first.m_lines.end() ? "(its end)" : *one);
    said += fmt::format("  second: {}\n", other == second.m_lines.end() ? "(its end)" : *other);
    return said;
}

} // namespace mj
