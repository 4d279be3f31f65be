#include "base/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace mj {
namespace {

namespace fs = std::filesystem;

class Writer : public testing::Test {
protected:
    Writer() { fs::create_directories(folder); }
    ~Writer() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / ("files_test_" + std::to_string(getpid()));
};

TEST_F(Writer, WritesEachFileWithWhatItWasGivenLastAndAllBeforeItGoes) {
    const std::string first = (folder / "first.json").string();
    const std::string second = (folder / "deeper/second.json").string();
    {
        FileWriter writer;
        for (int version = 1; version <= 20; ++version) writer.write(first, std::to_string(version));
        writer.write(second, "b");
        writer.flush();
        EXPECT_EQ(readFile(first), "20");
        EXPECT_EQ(readFile(second), "b");
        writer.write(first, "last");
    }
    EXPECT_EQ(readFile(first), "last") << "what was left is written as the writer goes";
    EXPECT_EQ(std::ranges::distance(fs::recursive_directory_iterator(folder)), 3) << "no temporary copy is left";
}

TEST_F(Writer, CountsAWriteThatFailsAndGoesOn) {
    const std::string blocked = (folder / "file/under.json").string();
    const std::string path = (folder / "ok.json").string();
    ASSERT_TRUE(writeFile((folder / "file").string(), "a file where a folder would be"));
    FileWriter writer;
    writer.write(blocked, "lost");
    writer.write(path, "kept");
    writer.flush();
    EXPECT_EQ(writer.failures(), 1);
    EXPECT_EQ(readFile(path), "kept");
}

} // namespace
} // namespace mj
