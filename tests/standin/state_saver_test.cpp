#include "standin/host/state_saver.h"

#include "base/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mj::standin {
namespace {

using namespace std::chrono_literals;

ino_t inodeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST(StateSaver, WritesInAChildOneAtATimeAndNotAgainWhatTheFileHolds) {
    if (!StateSaver::kWritesInAChild) GTEST_SKIP() << "this build writes on the caller's thread";
    const std::string folder = testing::TempDir() + "state-saver-" + std::to_string(getpid());
    const std::string path = folder + "/standin.json";
    std::vector<std::string> log;
    int encodedHere = 0;
    {
        StateSaver saver(path, [&](const std::string& line) { log.push_back(line); });
        // The caller's thread makes no text, whatever the state holds: the child makes it from its own view.
        // The child waits for this, which it cannot take from a pipe: it closes what it was given.
        const std::string gate = folder + "/go";
        const pid_t here = getpid();
        ASSERT_TRUE(saver.save([&] {
            if (getpid() == here) return std::to_string(++encodedHere) + " made here";
            while (!std::filesystem::exists(gate)) usleep(1000);
            return "made by " + std::to_string(getpid());
        }));
        // A save while the child writes waits for it.
        EXPECT_TRUE(saver.writing());
        EXPECT_FALSE(saver.save([&] { return std::string("too soon"); }));
        ASSERT_TRUE(writeFile(gate, ""));
        while (saver.writing()) usleep(1000);
        EXPECT_EQ(encodedHere, 0);
        const std::string first = readFile(path).value_or("");
        ASSERT_TRUE(first.starts_with("made by ")) << first;
        EXPECT_NE(first, "made by " + std::to_string(here));

        // The same text again leaves the file as it was; another is written whole, under a new name and renamed.
        const ino_t before = inodeOf(path);
        ASSERT_TRUE(saver.save([&] { return first; }));
        while (saver.writing()) usleep(1000);
        EXPECT_EQ(inodeOf(path), before);
        ASSERT_TRUE(saver.save([] { return std::string("second"); }));
        // The last waits for the child, and is written here.
        saver.saveLast([&] {
            ++encodedHere;
            return std::string("last");
        });
        EXPECT_EQ(encodedHere, 1);
        EXPECT_EQ(readFile(path), "last");
        EXPECT_TRUE(log.empty()) << log.front();
    }
    std::filesystem::remove(folder + "/go");
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_FALSE(entry.path().native().ends_with(".tmp")) << entry.path();
    std::filesystem::remove_all(folder);
}

TEST(StateSaver, AChildHoldsNoneOfTheSocketsThatItsParentCloses) {
    if (!StateSaver::kWritesInAChild) GTEST_SKIP() << "this build writes on the caller's thread";
    const std::string folder = testing::TempDir() + "state-saver-sockets-" + std::to_string(getpid());
    const std::string started = folder + "/started", gate = folder + "/go";
    std::filesystem::create_directories(folder);
    int ends[2] = {-1, -1};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    {
        StateSaver saver(folder + "/standin.json", [](const std::string&) {});
        ASSERT_TRUE(saver.save([&] {
            [[maybe_unused]] const bool told = writeFile(started, "");
            while (!std::filesystem::exists(gate)) usleep(1000);
            return std::string("state");
        }));
        // The child has come as far as making the text: whatever it was given, it has let go by now.
        while (!std::filesystem::exists(started)) usleep(1000);
        close(ends[1]);
        pollfd peer{ends[0], POLLIN, 0};
        EXPECT_EQ(poll(&peer, 1, 0), 1) << "the child holds the other end open";
        ASSERT_TRUE(writeFile(gate, ""));
        while (saver.writing()) usleep(1000);
    }
    close(ends[0]);
    std::filesystem::remove_all(folder);
}

TEST(StateSaver, AFailureIsLoggedOnceUntilItsReasonChangesAndSoIsTheSaveThatSucceedsAfter) {
    const std::string folder = testing::TempDir() + "state-saver-failing-" + std::to_string(getpid());
    const std::string path = folder + "/standin.json";
    std::vector<std::string> log;
    StateSaver saver(path, [&](const std::string& line) { log.push_back(line); });
    EXPECT_FALSE(saver.failing());
    const auto saveAndWait = [&](const std::string& text) {
        ASSERT_TRUE(saver.save([&] { return text; }));
        while (saver.writing()) usleep(1000);
    };
    // A folder where the file would be takes no file in its place, whoever writes.
    ASSERT_TRUE(std::filesystem::create_directories(path));
    saveAndWait("blocked");
    saveAndWait("blocked again");
    ASSERT_EQ(log.size(), 1U);
    EXPECT_TRUE(log[0].starts_with("cannot write " + path + " (Is a directory)")) << log[0];
    EXPECT_TRUE(saver.failing());
    // And a file where its folder would be takes none of its files.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(writeFile(folder, ""));
    saveAndWait("no folder");
    ASSERT_EQ(log.size(), 2U);
    EXPECT_TRUE(log[1].starts_with("cannot write " + path + " (Not a directory)")) << log[1];

    // One that finds the file holding what it would write has failed no more, though it wrote nothing.
    std::filesystem::remove(folder);
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    ASSERT_TRUE(writeFile(path, "held"));
    saveAndWait("held");
    EXPECT_FALSE(saver.failing());
    EXPECT_EQ(log.size(), 2U);
    saveAndWait("after");
    ASSERT_EQ(log.size(), 3U);
    EXPECT_EQ(log[2], "wrote " + path + " again, after 3 saves that failed");
    EXPECT_EQ(readFile(path), "after");
    EXPECT_FALSE(saver.failing());
    std::filesystem::remove_all(folder);
}

TEST(StateSaver, TheLastSaveStopsAChildThatIsStillWriting) {
    if (!StateSaver::kWritesInAChild) GTEST_SKIP() << "this build writes on the caller's thread";
    const std::string folder = testing::TempDir() + "state-saver-stuck-" + std::to_string(getpid());
    const std::string path = folder + "/standin.json";
    const std::string gate = folder + "/go";
    std::filesystem::create_directories(folder);
    std::vector<std::string> log;
    {
        StateSaver saver(path, [&](const std::string& line) { log.push_back(line); });
        // As a child caught on a lock that another thread of the parent held when it forked.
        ASSERT_TRUE(saver.save([&] {
            while (!std::filesystem::exists(gate)) usleep(1000);
            return std::string("stuck");
        }));
        auto last = std::async(std::launch::async, [&] { saver.saveLast([] { return std::string("last"); }); });
        // Far longer than stopping a child and writing a line take on any machine; the child would wait for ever.
        const bool ended = last.wait_for(60s) == std::future_status::ready;
        ASSERT_TRUE(writeFile(gate, ""));
        last.wait();
        EXPECT_TRUE(ended) << "the last save waited for the child";
        EXPECT_EQ(readFile(path), "last");
        EXPECT_TRUE(log.empty()) << log.front();
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace mj::standin
