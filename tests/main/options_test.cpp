/*
 * Feeds made-up argument lists to the command-line parser and checks which of its two results
 * comes back: an Options value for usable arguments, or an int for those that end the program.
 * Cases that need a configuration file first write one into a FakeMachine's data directory. The
 * last test leaves the parser aside and asks dataFolderProblem about a folder that can be made and
 * one that cannot.
 */
#include "main/options.h"

#include "base/files.h"
#include "support/fake_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace mj {
namespace {

std::variant<Options, int> parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "mahjong");
    // The pointers lead into the strings of `arguments`, so that vector must not change once this
    // loop has begun.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return parseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, TheServerAndTheFlagsReachTheDeployment) {
    const auto parsed = parse(
        {"--server", "http://127.0.0.1:9000/", "--test-build", "--sandbox", "--size", "1560x720", "--edition", "50"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& options = std::get<Options>(parsed);
    // An edition that no channel's start value reaches may still be played.
    EXPECT_EQ(options.edition, 50);
    EXPECT_EQ(options.deployment.assetHost, "http://127.0.0.1:9000");
    EXPECT_EQ(options.startValues["isTest"].asInt(), 1);
    EXPECT_EQ(options.startValues["sandbox"].asInt(), 1);
    EXPECT_EQ(options.window.size, (PixelSize{1560, 720}));
}

TEST(Options, AConfigurationFileIsLaidOverTheServer) {
    const FakeMachine machine;
    const std::string path = machine.dataDirectory + "/deployment.json";
    ASSERT_TRUE(writeFile(path, R"({"hotline": "400-123-4567", "startValues": {"appid": "2000"}})"));
    const auto parsed = parse({"--config", path});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& options = std::get<Options>(parsed);
    EXPECT_EQ(options.deployment.hotline, "400-123-4567");
    // The file's start values are laid over the defaults.
    EXPECT_EQ(options.startValues.encode(), R"({"appid":"2000","appkey":"not known"})");
}

TEST(Options, UnusableValuesEndTheProgram) {
    const FakeMachine machine;
    const std::string path = machine.dataDirectory + "/bad.json";
    ASSERT_TRUE(writeFile(path, R"({"noSuchSetting": 1})"));
    // The "bad.json" file exists and is valid JSON, so its unknown key alone must get it refused;
    // "none.json" is a path where nothing was written.
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"--server", "ftp://example"},
                                               {"--config", path},
                                               {"--config", machine.dataDirectory + "/none.json"},
                                               {"--size", "100x100"}}) {
        SCOPED_TRACE(arguments.back());
        const auto parsed = parse(arguments);
        ASSERT_TRUE(std::holds_alternative<int>(parsed));
        // An exit status of zero would tell the caller that the program had succeeded.
        EXPECT_NE(std::get<int>(parsed), 0);
    }
}

TEST(Options, ADataFolderThatCannotBeWrittenIsToldOfAndAGoodOneIsLeftClean) {
    const FakeMachine machine;
    // Nothing has made this folder yet, and is_empty throws for a missing path, so the call itself
    // must create it and leave no trial file behind.
    const std::string good = machine.dataDirectory + "/数据 données";
    EXPECT_EQ(dataFolderProblem(good), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(good));
    // Under a plain file no folder can be made, whoever runs the game.
    ASSERT_TRUE(writeFile(machine.dataDirectory + "/plain", "x"));
    const auto problem = dataFolderProblem(machine.dataDirectory + "/plain/data");
    ASSERT_TRUE(problem);
    EXPECT_THAT(*problem, testing::HasSubstr(machine.dataDirectory + "/plain/data"));
}

} // namespace
} // namespace mj
