#include "standin/host/host_log.h"

#include "base/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include <fcntl.h>

namespace mj::standin {
namespace {

using namespace std::chrono_literals;
using Clock = LineThrottle::Clock;

TEST(LineThrottle, LetsThroughAShareOfEachKindInAWindowAndSumsUpTheRestWhenItEnds) {
    LineThrottle throttle({.lines = 3, .window = 10s, .kinds = 3});
    const Clock::time_point start{};
    std::vector<std::string> summaries;
    const auto refusal = [](int port) { return "refused a web request from 127.0.0.1:" + std::to_string(port); };
    // Lines that differ only in their numbers are of one kind; the share is let through, and not one more.
    for (int port = 1; port <= 3; ++port) EXPECT_TRUE(throttle.admit(refusal(port), start, summaries)) << port;
    for (int port = 4; port <= 1237; ++port) EXPECT_FALSE(throttle.admit(refusal(port), start + 9s, summaries));
    // Another kind has a share of its own.
    EXPECT_TRUE(throttle.admit("cut a connection that had not signed in within 30 s", start + 9s, summaries));
    EXPECT_TRUE(summaries.empty());

    // The window ends 10 s after the kind's first line, which the next line of any kind finds.
    EXPECT_TRUE(throttle.admit("a new account was refused", start + 10s, summaries));
    EXPECT_EQ(summaries, std::vector<std::string>{"and 1,234 more like it: " + refusal(1237)});
    summaries.clear();
    for (int port = 1; port <= 3; ++port) EXPECT_TRUE(throttle.admit(refusal(port), start + 10s, summaries));
    EXPECT_FALSE(throttle.admit(refusal(4), start + 10s, summaries));
    // A window that held nothing back ends without a summary.
    throttle.sumUp(start + 20s, summaries);
    EXPECT_EQ(summaries, std::vector<std::string>{"and 1 more like it: " + refusal(4)});

    // Past the kinds that it follows, the further ones share a window.
    summaries.clear();
    LineThrottle few({.lines = 1, .window = 10s, .kinds = 2});
    EXPECT_TRUE(few.admit("first kind", start, summaries));
    EXPECT_TRUE(few.admit("second kind", start, summaries));
    EXPECT_TRUE(few.admit("third kind", start, summaries));
    EXPECT_FALSE(few.admit("fourth kind", start, summaries));
    EXPECT_FALSE(few.admit("first kind", start, summaries));
}

/// A log in a folder of its own, on a clock that the test moves.
struct LogFixture : testing::Test {
    LogFixture()
        : folder(testing::TempDir() + "host-log-" + std::to_string(getpid())), path(folder + "/standin.log"),
          errors((std::filesystem::create_directories(folder), folder + "/errors")),
          errorsFile(::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)),
          log(path, errorsFile, {.lines = 5, .window = 10s}, [this] { return now; }) {}
    ~LogFixture() override {
        ::close(errorsFile);
        std::filesystem::remove_all(folder);
    }

    /// The lines of `file` without their times, which they all have.
    static std::vector<std::string> linesOf(const std::string& file) {
        std::vector<std::string> lines;
        const std::string text = readFile(file).value_or("");
        const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d (.*))");
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            std::smatch line;
            const std::string whole = text.substr(start, end - start);
            EXPECT_TRUE(std::regex_match(whole, line, stamped)) << whole;
            lines.push_back(line.size() > 1 ? line[1].str() : whole);
        }
        return lines;
    }

    std::string folder, path, errors;
    int errorsFile;
    Clock::time_point now{};
    HostLog log;
};

TEST_F(LogFixture, SumsUpAFloodInTheFileAndTheErrorsButNeverLeavesOutALineThatIsKept) {
    for (int grab = 0; grab < 20'000; ++grab) log.add("refused a red packet's grab: it names another account");
    for (int code = 0; code < 100; ++code)
        log.keep("text message to 139000000" + std::to_string(code) + ": verification code 1234" +
                 std::to_string(code));
    now += 10s;
    log.sumUp();

    const std::vector<std::string> lines = linesOf(path);
    ASSERT_EQ(lines.size(), 5 + 100 + 1);
    EXPECT_EQ(lines[4], "refused a red packet's grab: it names another account");
    EXPECT_EQ(lines[5], "text message to 1390000000: verification code 12340");
    EXPECT_EQ(lines[104], "text message to 13900000099: verification code 123499");
    EXPECT_EQ(lines.back(), "and 19,995 more like it: refused a red packet's grab: it names another account");
    EXPECT_EQ(linesOf(errors), lines);
    // The lines held back at the end are summed up then, whether their window has ended or not.
    log.add("refused a red packet's grab: it names another account");
    for (int grab = 0; grab < 6; ++grab) log.add("refused " + std::to_string(grab) + " grabs");
    log.sumUp(true);
    EXPECT_EQ(linesOf(path).back(), "and 1 more like it: refused 5 grabs");
}

TEST_F(LogFixture, MakesTheFileAgainWhenItWasRemovedOrPutAside) {
    log.keep("text message to 13900000001: verification code 111111");
    ASSERT_TRUE(std::filesystem::remove(path));
    log.keep("text message to 13900000002: verification code 222222");
    EXPECT_EQ(linesOf(path), std::vector<std::string>{"text message to 13900000002: verification code 222222"});

    std::filesystem::rename(path, path + ".1");
    log.add("a line after the log was put aside");
    EXPECT_EQ(linesOf(path), std::vector<std::string>{"a line after the log was put aside"});
    EXPECT_EQ(linesOf(path + ".1").size(), 1);

    // Without its folder it cannot be made, and says so on the errors; it is made again once it can be.
    std::filesystem::remove_all(path);
    std::filesystem::remove(path + ".1");
    const std::string aside = folder + "-aside";
    std::filesystem::rename(folder, aside);
    log.add("a line with no folder");
    std::filesystem::rename(aside, folder);
    log.add("a line in the folder again");
    EXPECT_EQ(linesOf(path), (std::vector<std::string>{"1 lines before this one could not be written here (No such "
                                                       "file or directory)",
                                                       "a line in the folder again"}));
}

} // namespace
} // namespace mj::standin
