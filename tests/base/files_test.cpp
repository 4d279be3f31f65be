/*
 * Checks writing files through a queueing writer and directly, and clearing out temporary copies
 * that ended processes left. Every test works in the fixture's folder, which is made before it and
 * removed after it. A write goes to a temporary name first and is then renamed, so the tests look
 * both at the target and at what is left beside it. The temporary name carries the writing
 * process's id and start, by which the clearing tells a living writer from an ended one.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include <sys/wait.h>
#include <unistd.h>

namespace mj {
namespace {

namespace fs = std::filesystem;

class Writer : public testing::Test {
protected:
    Writer() { fs::create_directories(folder); }
    ~Writer() override { fs::remove_all(folder); }

    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("files_test_" + std::to_string(getpid()));
};

TEST_F(Writer, WritesEachFileWithWhatItWasGivenLastAndAllBeforeItGoes) {
    const std::string first = (folder / "first.json").string();
    const std::string second = (folder / "deeper/second.json").string();
    {
        FileWriter writer;
        for (int version = 1; version <= 20; ++version) writer.write(first, std::to_string(version));
        writer.write(second, "b");
        // The files may be read only after this, since write alone does not promise that the
        // content is on disk.
        writer.flush();
        EXPECT_EQ(readFile(first), "20");
        EXPECT_EQ(readFile(second), "b");
        writer.write(first, "last");
    }
    EXPECT_EQ(readFile(first), "last") << "what was left is written as the writer goes";
    // The three entries are first.json, the folder deeper and deeper/second.json; a leftover
    // temporary copy would make a fourth.
    EXPECT_EQ(std::ranges::distance(fs::recursive_directory_iterator(folder)), 3) << "no temporary copy is left";
}

TEST_F(Writer, CountsAWriteThatFailsAndGoesOn) {
    const std::string blocked = (folder / "file/under.json").string();
    const std::string path = (folder / "ok.json").string();
    // With a regular file at this path, no folder can be made there, so the write to
    // file/under.json must fail.
    ASSERT_TRUE(writeFile((folder / "file").string(), "a file where a folder would be"));
    FileWriter writer;
    writer.write(blocked, "lost");
    writer.write(path, "kept");
    writer.flush();
    EXPECT_EQ(writer.failures(), 1);
    EXPECT_EQ(readFile(path), "kept");
}

TEST_F(Writer, AWriteThatFailsSaysWhy) {
    const std::string path = (folder / "kept.json").string();
    // Something that is no file of its writing lies where it would write, or where it would rename.
    ASSERT_TRUE(writeFile(temporaryName(path) + "/inside", "not the writer's"));
    // Cleared first, so that the value checked below can only come from the write that follows.
    errno = 0;
    EXPECT_FALSE(writeFile(path, "lost"));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_TRUE(fs::exists(temporaryName(path) + "/inside"));

    fs::remove_all(temporaryName(path));
    ASSERT_TRUE(writeFile(path + "/inside", "a folder where the file would be"));
    errno = 0;
    EXPECT_FALSE(writeFile(path, "lost"));
    EXPECT_EQ(errno, EISDIR);
    // Here the temporary copy was written and only the rename failed, so the copy has to be
    // removed again.
    EXPECT_FALSE(fs::exists(temporaryName(path)));
}

TEST_F(Writer, TidiesATemporaryCopyOnlyOnceItsWriterHasEndedThoughItsIdWasGivenAgain) {
    const std::string path = (folder / "a.json").string();
    const std::string own = temporaryName(path);
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(own, parts, std::regex(R"((.*)\.(\d+)-(\d+)\.tmp)"))) << own;
    ASSERT_EQ(parts[1], path);
    ASSERT_EQ(parts[2], std::to_string(getpid()));
    const auto start = std::stoull(parts[3]);
    const pid_t child = fork();
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child still holds its id as a zombie and could pass for a
    // running process.
    waitpid(child, nullptr, 0);
    const std::string ended = std::to_string(child);
    const std::string pid = std::to_string(getpid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {own, false},
        // The id of this process, but another process's start: that process has ended and its id is this one's now.
        {path + "." + pid + "-" + std::to_string(start + 1) + ".tmp", true},
        {path + "." + pid + "-" + std::to_string(start - 1) + ".tmp", true},
        // An older run's name holds only the id, which may still be writing.
        {path + "." + pid + ".tmp", false},
        {path + "." + ended + ".tmp", true},
        {path + "." + ended + "-" + std::to_string(start) + ".tmp", true},
        // Not of the writer's names.
        {path + "." + ended + "-.tmp", false},
        {path + "." + ended + "-x.tmp", false},
        {path + ".x" + ended + ".tmp", false},
        {(folder / "notes.tmp").string(), false},
    };
    for (const auto& kind : cases) ASSERT_TRUE(writeFile(kind.name, "half"));
    int removed = 0;
    for (const auto& kind : cases) removed += kind.removed ? 1 : 0;
    // Four of the ten names are to go; the count returned must agree with the files that are
    // really gone.
    EXPECT_EQ(removeAbandonedTemporaries(folder.string()), removed);
    for (const auto& kind : cases) EXPECT_EQ(fs::exists(kind.name), !kind.removed) << kind.name;
}

} // namespace
} // namespace mj
