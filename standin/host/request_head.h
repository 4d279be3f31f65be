// Reads the head of a web request as its bytes arrive, within bounds in bytes and lines, so that a client's request
// costs the stand-in at most what the bounds allow before it is refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mj::standin {

/// The most bytes of one line of a request's head, its end of line aside.
inline constexpr std::size_t kLineMost = 8192;
/// The most bytes of a request's head: its request line and header lines, up to the blank line that ends them.
inline constexpr std::size_t kHeadMost = 64 << 10;
inline constexpr int kHeaderLinesMost = 100;
inline constexpr std::size_t kBodyMost = 8 << 20;

/// Why a request is answered before it is served.
struct Refusal {
    int status;
    std::string why;
};

/// Reads a request's head as its bytes come, from where it stopped before, and stops as soon as the head passes a
/// bound, so that what a client sends costs at most `kHeadMost` before it is refused. It ends lines as the library
/// does, at a line feed, and the head at a line of a carriage return alone.
class HeadReader {
public:
    enum class Progress { More, Whole, Refused };

    /// `bytes` is all of the request that has come so far, of which what was read before is not read again.
    Progress read(std::string_view bytes);

    const Refusal& refusal() const { return m_refusal; }
    /// Once the head is whole: it and the body that follows it.
    std::size_t requestSize() const { return m_headSize + m_bodySize; }
    std::size_t bodySize() const { return m_bodySize; }

private:
    Progress refuse(int status, std::string why);
    Progress tooLarge();
    void field(std::string_view line);
    /// Whether the body's size is known, and small enough.
    Progress framed();

    std::size_t m_lineStart = 0;
    int m_lines = 0;
    std::size_t m_headSize = 0;
    std::size_t m_bodySize = 0;
    std::vector<std::string> m_lengths;
    bool m_chunked = false;
    bool m_compressed = false;
    Refusal m_refusal;
};

} // namespace mj::standin
