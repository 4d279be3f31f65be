/*
 * Finds the end of a request's head line by line as its bytes arrive, and decides whether the
 * request may be served. `read` keeps its place between calls and hands header lines to `field`,
 * which notes what they say of the body; at the blank line `framed` weighs those notes. A refusal
 * leaves its status and reason in `m_refusal`.
 */
#include "standin/host/request_head.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace mj::standin {
namespace {

bool sameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // `tolower` is undefined for negative values, which a plain char above 127 may be, hence
        // the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view trimmed(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

} // namespace

HeadReader::Progress HeadReader::read(std::string_view bytes) {
    for (;;) {
        const auto end = bytes.find('\n', m_lineStart);
        // An unended line is measured by what has come of it, so one without a line feed is
        // refused at 8194 bytes, which leaves room for a carriage return.
        const std::size_t lineSize = (end == std::string_view::npos ? bytes.size() : end) - m_lineStart;
        // The carriage return before the line feed is the line's end too.
        if (lineSize > kLineMost + 1)
            return refuse(
                m_lines == 0 ? 414 : 431,
                fmt::format("its {} passed {} KiB", m_lines == 0 ? "request line" : "header line", kLineMost >> 10));
        if (end == std::string_view::npos) {
            if (bytes.size() >= kHeadMost) return tooLarge();
            return Progress::More;
        }
        const std::string_view line = bytes.substr(m_lineStart, lineSize);
        m_lineStart = end + 1;
        if (m_lines++ == 0) continue;
        if (line == "\r") {
            m_headSize = m_lineStart;
            return framed();
        }
        if (m_lineStart >= kHeadMost) return tooLarge();
        // The request line is not counted: the 100th header line passes, the 101st is refused.
        if (m_lines - 1 > kHeaderLinesMost)
            return refuse(431, fmt::format("it sent more than {} header lines", kHeaderLinesMost));
        // The library skips a header line that a line feed alone ends.
        if (line.ends_with('\r')) field(line.substr(0, line.size() - 1));
    }
}

HeadReader::Progress HeadReader::refuse(int status, std::string why) {
    m_refusal = {status, std::move(why)};
    return Progress::Refused;
}

HeadReader::Progress HeadReader::tooLarge() {
    return refuse(431, fmt::format("its headers passed {} KiB", kHeadMost >> 10));
}

void HeadReader::field(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view name = line.substr(0, colon), value = trimmed(line.substr(colon + 1));
    // Each value is kept, as a copy, because `bytes` may be another buffer at the next call and
    // `framed` compares them all.
    if (sameLetters(name, "Content-Length")) m_lengths.emplace_back(value);
    if (sameLetters(name, "Transfer-Encoding")) m_chunked = true;
    if (sameLetters(name, "Content-Encoding") && !sameLetters(value, "identity")) m_compressed = true;
}

HeadReader::Progress HeadReader::framed() {
    // A body that arrives in chunks, or unpacks to a size that only its unpacking finds, is not bounded by the
    // bytes that come.
    if (m_chunked) return refuse(411, "its body came without a length");
    if (m_compressed) return refuse(415, "its body was compressed");
    if (m_lengths.empty()) return Progress::Whole;
    const std::string& length = m_lengths.front();
    // At most 19 digits fit in 64 bits, so `stoull` below cannot throw.
    const bool digits = !length.empty() && length.size() < 20 &&
                        std::ranges::all_of(length, [](unsigned char c) { return std::isdigit(c) != 0; });
    // Repeated lengths must match as text: 5 and 5 pass, 5 and 05 are refused.
    if (!digits || std::ranges::count(m_lengths, length) != std::ssize(m_lengths))
        return refuse(400, "its body's length was unclear");
    m_bodySize = std::stoull(length);
    if (m_bodySize > kBodyMost) return refuse(413, fmt::format("its body passed {} MiB", kBodyMost >> 20));
    return Progress::Whole;
}

} // namespace mj::standin
