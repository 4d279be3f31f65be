// What the game keeps on disk, under faults: a run killed while saving, files damaged in any way, a data folder with
// a name beyond ASCII or one that cannot be written. The game must start, and keep what it had saved.
#include "faults/fault_journey.h"

#include "base/files.h"
#include "base/json.h"
#include "base/random.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"

#include <fmt/core.h>

#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

namespace mj {
namespace {

namespace fs = std::filesystem;

/// A copy of `version` that is large enough for a kill to land inside its writing.
std::string copyNumber(int version) {
    return Json::object({{"version", version}, {"padding", std::string(std::size_t{1} << 20, 'x')}}).encode();
}

TEST(KilledWhileSaving, TheFileHoldsAWholeCopyWhereverTheKillLands) {
    const FaultRun run = faultRun(5);
    Random random(run.seed);
    const FakeMachine machine;
    const std::string path = machine.dataDirectory + "/dict/gameSetting.json";
    ASSERT_TRUE(writeFile(path, copyNumber(0)));
    int newest = 0;
    for (int kill = 0; kill < run.count; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves newer and newer copies until it is killed.
            for (int version = newest + 1;; ++version) {
                if (!writeFile(path, copyNumber(version))) _exit(1);
            }
        }
        usleep(static_cast<useconds_t>(random.between(1'000, 60'000)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";
        const auto text = readFile(path);
        ASSERT_TRUE(text);
        const Json copy = Json::decode(*text);
        ASSERT_TRUE(copy.isObject()) << "kill " << kill << " left a damaged file of " << text->size() << " bytes";
        EXPECT_GE(copy["version"].asInt(), newest);
        newest = copy["version"].asInt();
    }
    if (run.isLong) {
        report("kills_while_saving", run.count);
        report("kills_newest_copy", newest);
    }
}

class DamagedFiles : public FaultJourney {
protected:
    /// Plays until the lobby, keeps a few settings and leaves.
    void saveSettings() {
        startGame();
        signIn();
        GameConfig::getInstance().setLastType(GameType::SCXZMJ);
        GameConfig::getInstance().save();
        GameSetting::getInstance().musicVolume.set(0.25);
        GameSetting::getInstance().save();
        endGame();
    }

    std::vector<fs::path> keptFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(launch.dataDirectory + "/dict"))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        return files;
    }

    void expectSettingsKept() {
        EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::SCXZMJ);
        EXPECT_DOUBLE_EQ(GameSetting::getInstance().musicVolume.get(), 0.25);
    }
};

TEST_F(DamagedFiles, AHalfWrittenCopyOfAKilledRunLeavesTheSavedSettings) {
    saveSettings();
    // The run was killed while it wrote newer copies: they lie half written under their temporary names.
    for (const fs::path& file : keptFiles()) {
        const std::string whole = readFile(file).value_or("");
        ASSERT_TRUE(writeFile(file.string() + ".4242.tmp", whole.substr(0, whole.size() / 2)));
    }
    startGame();
    signIn();
    expectSettingsKept();
    reachLobby();
}

TEST_F(DamagedFiles, EveryKindOfDamageToEveryFileIsSetAsideAndTheGameStarts) {
    saveSettings();
    const std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> damages{
        {"emptied", [](const std::string&) { return std::string(); }},
        {"cut in half", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
        {"not an object", [](const std::string&) { return std::string("[1, 2]"); }},
        {"not text", [](const std::string&) { return std::string("\xff\xfe\x00\x01garbage", 12); }},
        {"of the wrong types", [](const std::string&) {
             return std::string(R"({"musicVolume": "loud", "lastType": [9], "guidePopued": {"a": 1}})");
         }}};
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        for (const fs::path& file : keptFiles()) ASSERT_TRUE(writeFile(file, damage(readFile(file).value_or(""))));
        startGame();
        signIn();
        reachLobby();
        // What can be kept again is kept again.
        GameSetting::getInstance().musicVolume.set(0.5);
        GameSetting::getInstance().save();
        restartGame();
        signIn();
        EXPECT_DOUBLE_EQ(GameSetting::getInstance().musicVolume.get(), 0.5);
        endGame();
    }
    // A damaged copy is set aside rather than lost.
    EXPECT_TRUE(fs::exists(launch.dataDirectory + "/dict/gameSetting.json.damaged"));
}

TEST_F(DamagedFiles, ADataFolderWithANameBeyondAsciiKeepsTheSettings) {
    launch.dataDirectory = machine.dataDirectory + "/玩家的 données";
    saveSettings();
    startGame();
    signIn();
    expectSettingsKept();
    EXPECT_TRUE(fs::exists(launch.dataDirectory + "/dict/gameSetting.json"));
}

TEST_F(DamagedFiles, ADataFolderThatCannotBeWrittenStillPlays) {
    // Under a plain file no folder can be made, whoever runs the game.
    ASSERT_TRUE(writeFile(machine.dataDirectory + "/plain", "x"));
    launch.dataDirectory = machine.dataDirectory + "/plain/data";
    startGame();
    signIn();
    reachLobby();
    const auto rules = playedRuleSets();
    ASSERT_FALSE(rules.empty());
    sitAt(rules.front());
    ASSERT_TRUE(advanceUntil([this] { return handRuns(); }, 10s));
}

} // namespace
} // namespace mj
