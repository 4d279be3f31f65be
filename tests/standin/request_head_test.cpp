/*
 * Tests the limits that the reader sets on the head of a request. Each case is one head with the
 * outcome it should have, either whole with a body size or refused with a status. It is read once
 * in one go and once as it grows by 997 bytes, and both must end alike. The bodies are not sent,
 * since their size is taken from the head.
 */
#include "standin/host/request_head.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace mj::standin {
namespace {

using Progress = HeadReader::Progress;

/// Header lines that take `bytes` in all, their ends of line included, each within `kLineMost`.
std::string headerLinesOf(std::size_t bytes) {
    std::string lines;
    while (bytes > 0) {
        // 8002 is 8000 characters and the two of the line end. "X-Fill: " and the line end take
        // 10, so the filler is `line - 10`. A last line under 10 bytes would make that wrap
        // around; the sizes asked for here leave far more.
        const std::size_t line = std::min<std::size_t>(bytes, 8002);
        lines += "X-Fill: " + std::string(line - 10, 'f') + "\r\n";
        bytes -= line;
    }
    return lines;
}

std::string repeated(const std::string& line, int times) {
    std::string lines;
    for (int time = 0; time < times; ++time) lines += line;
    return lines;
}

// Each bound from both sides: the most that it lets through, and one more.
TEST(HeadReader, HoldsEachBoundAtItsEdge) {
    const std::string get = "GET / HTTP/1.1\r\n";
    const std::string post = "POST / HTTP/1.1\r\n";
    const auto withLength = [&](const std::string& length) { return post + "Content-Length: " + length + "\r\n\r\n"; };
    struct Case {
        std::string what, head;
        int status = 0; ///< 0 when the head is whole
        std::size_t body = 0;
    };
    // The line limits leave out the line end: "GET /" and " HTTP/1.1" take 14 characters, so
    // `kLineMost - 14` fillers just fit. The head limit counts line ends and the blank line too.
    // For lengths the number of digits decides: 19 nines are read and found too large, 413, while
    // 20 digits get 400, even for 2^64 - 1.
    const Case cases[] = {
        {"a request line of 8 KiB", "GET /" + std::string(kLineMost - 14, 'q') + " HTTP/1.1\r\n\r\n"},
        {"a request line past 8 KiB", "GET /" + std::string(kLineMost - 13, 'q') + " HTTP/1.1\r\n\r\n", 414},
        {"a header line of 8 KiB", get + "X-Long: " + std::string(kLineMost - 8, 'x') + "\r\n\r\n"},
        {"a header line past 8 KiB", get + "X-Long: " + std::string(kLineMost - 7, 'x') + "\r\n\r\n", 431},
        {"100 header lines", get + repeated("X-Many: more\r\n", kHeaderLinesMost) + "\r\n"},
        {"101 header lines", get + repeated("X-Many: more\r\n", kHeaderLinesMost + 1) + "\r\n", 431},
        {"a head of 64 KiB with its blank line", get + headerLinesOf(kHeadMost - get.size() - 2) + "\r\n"},
        {"header lines of 64 KiB", get + headerLinesOf(kHeadMost - get.size()) + "\r\n", 431},
        {"a body of 8 MiB", withLength(std::to_string(kBodyMost)), 0, kBodyMost},
        {"a body past 8 MiB", withLength(std::to_string(kBodyMost + 1)), 413},
        {"a length of 19 digits", withLength(std::string(19, '9')), 413},
        {"a length of 20 digits", withLength(std::string(20, '9')), 400},
        {"a length of 2^64 - 1", withLength("18446744073709551615"), 400},
        {"a length of 2^64", withLength("18446744073709551616"), 400},
        {"no length", post + "\r\n"},
        {"the same length twice", post + "Content-Length: 5\r\ncontent-length:  5 \r\n\r\n", 0, 5},
    };
    for (const Case& sent : cases) {
        // As one read, and as its bytes trickle in.
        for (const std::size_t piece : {sent.head.size(), std::size_t{997}}) {
            HeadReader reader;
            Progress progress = Progress::More;
            // Ends at the first answer other than `More`. If all bytes arrived and the reader
            // still wants more, both branches below fail.
            for (std::size_t arrived = 0; progress == Progress::More && arrived < sent.head.size();) {
                arrived = std::min(sent.head.size(), arrived + piece);
                // The reader is handed all that has arrived from the start of the head, not just
                // the new piece.
                progress = reader.read(std::string_view(sent.head).substr(0, arrived));
            }
            const std::string where = sent.what + (piece == sent.head.size() ? "" : ", in pieces");
            if (sent.status == 0) {
                ASSERT_EQ(progress, Progress::Whole) << where << ": " << reader.refusal().why;
                EXPECT_EQ(reader.bodySize(), sent.body) << where;
                EXPECT_EQ(reader.requestSize(), sent.head.size() + sent.body) << where;
            } else {
                ASSERT_EQ(progress, Progress::Refused) << where;
                EXPECT_EQ(reader.refusal().status, sent.status) << where << ": " << reader.refusal().why;
            }
        }
    }
}

} // namespace
} // namespace mj::standin
