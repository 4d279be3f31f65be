// What the game keeps on disk, under faults: a run killed while saving, files damaged in any way, a data folder with
// a name beyond ASCII or one that cannot be written. The game must start, and keep what it had saved.
#include "faults/fault_journey.h"

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "net/php_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace mj {
namespace {

namespace fs = std::filesystem;

/// A copy of `version` that is large enough for a kill to land inside its writing, and quick to make, so that a saving
/// child spends its time writing.
std::string copyNumber(int version) {
    static const std::string padding(std::size_t{1} << 20, 'x');
    return fmt::format(R"({{"version": {}, "padding": "{}"}})", version, padding);
}

/// The id of a process that has ended, which no other process has until the ids come round again.
pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

std::vector<fs::path> temporariesIn(const std::string& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".tmp") found.push_back(entry.path());
    return found;
}

TEST(KilledWhileSaving, TheFileHoldsAWholeCopyWhereverTheKillLands) {
    const FaultRun run = faultRun(5);
    Random random(run.seed);
    const FakeMachine machine;
    const std::string path = machine.dataDirectory + "/dict/gameSetting.json";
    ASSERT_TRUE(writeFile(path, copyNumber(0)));
    // A child that the machine is slow to run may be killed before it writes anything, which tests nothing. So each
    // is killed only once it has saved a copy, and the kills go on past the count until at least half as many as the
    // count have landed inside a write, as the half-written copy that each of those leaves shows.
    const int wanted = (run.count + 1) / 2;
    const int mostKills = 20 * run.count + 100;
    int newest = 0;
    int kills = 0;
    int insideAWrite = 0;
    std::size_t left = 0;
    for (; kills < run.count || insideAWrite < wanted; ++kills) {
        ASSERT_LT(kills, mostKills) << "only " << insideAWrite << " of " << kills << " kills landed inside a write";
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves newer and newer copies until it is killed, and tells once the first is saved.
            close(saved[0]);
            for (int version = newest + 1;; ++version) {
                if (!writeFile(path, copyNumber(version))) _exit(1);
                if (saved[1] >= 0 && (write(saved[1], "s", 1) != 1 || close(saved[1]) != 0)) _exit(1);
                saved[1] = -1;
            }
        }
        close(saved[1]);
        char told = 0;
        const bool hasSaved = read(saved[0], &told, 1) == 1;
        close(saved[0]);
        if (hasSaved) usleep(static_cast<useconds_t>(random.between(1'000, 60'000)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(hasSaved) << "the saving child could not save";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";
        const auto text = readFile(path);
        ASSERT_TRUE(text);
        const Json copy = Json::decode(*text);
        ASSERT_TRUE(copy.isObject()) << "kill " << kills << " left a damaged file of " << text->size() << " bytes";
        EXPECT_GT(copy["version"].asInt(), newest) << "the copy that the child saved is lost";
        newest = copy["version"].asInt();
        const std::size_t temporaries = temporariesIn(machine.dataDirectory).size();
        insideAWrite += temporaries > left;
        left = temporaries;
    }
    // The kills leave half-written copies under the killed children's temporary names, and the tidy removes every
    // one, though other processes may have been given the children's ids since.
    EXPECT_EQ(removeAbandonedTemporaries(machine.dataDirectory), static_cast<int>(left));
    EXPECT_EQ(temporariesIn(machine.dataDirectory), std::vector<fs::path>{});
    EXPECT_EQ(Json::decode(readFile(path).value_or(""))["version"].asInt(), newest);
    if (run.isLong) {
        report("kills_while_saving", kills);
        report("kills_inside_a_write", insideAWrite);
        report("kills_newest_copy", newest);
        report("kills_temporaries_left", static_cast<double>(left));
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

TEST_F(DamagedFiles, AHalfWrittenCopyOfAKilledRunLeavesTheSavedSettingsAndIsTidiedAway) {
    saveSettings();
    // The run was killed while it wrote newer copies: they lie half written under their temporary names.
    const std::string killed = std::to_string(endedProcess());
    std::vector<std::string> abandoned;
    for (const fs::path& file : keptFiles()) {
        const std::string whole = readFile(file).value_or("");
        abandoned.push_back(file.string() + "." + killed + ".tmp");
        ASSERT_TRUE(writeFile(abandoned.back(), whole.substr(0, whole.size() / 2)));
    }
    abandoned.push_back(launch.dataDirectory + "/images/avatar/a.png.download." + killed + ".tmp");
    ASSERT_TRUE(writeFile(abandoned.back(), "half"));
    // Of a run that has ended since this one was given its id: another digit makes another start.
    std::string reused = temporaryName(launch.dataDirectory + "/dict/notes.json");
    abandoned.push_back(reused.insert(reused.size() - std::string_view(".tmp").size(), "9"));
    ASSERT_TRUE(writeFile(abandoned.back(), "{"));
    // A running instance may be writing these, the first of an older one, and the others are not of our names.
    const std::vector<std::string> kept{
        launch.dataDirectory + "/dict/gameSetting.json." + std::to_string(getpid()) + ".tmp",
        temporaryName(launch.dataDirectory + "/dict/notes.json"), launch.dataDirectory + "/dict/notes.tmp",
        launch.dataDirectory + "/dict/gameSetting.json.x" + killed + ".tmp",
        launch.dataDirectory + "/dict/gameSetting.json.0.tmp"};
    for (const std::string& file : kept) ASSERT_TRUE(writeFile(file, "{"));
    startGame();
    signIn();
    expectSettingsKept();
    reachLobby();
    for (const std::string& file : abandoned) EXPECT_FALSE(fs::exists(file)) << file;
    for (const std::string& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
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

TEST_F(DamagedFiles, EachDamagedFileIsNamedAndEachDamagedCopyIsKept) {
    saveSettings();
    const std::vector<fs::path> files = keptFiles();
    ASSERT_GE(files.size(), 3u);
    std::vector<std::string> lines;
    Scope listening;
    listenToLog(listening, [&lines](std::string_view line) { lines.emplace_back(line); });
    const auto named = [&lines](const fs::path& file) {
        return std::ranges::any_of(
            lines, [&](const std::string& line) { return line.find(file.string()) != std::string::npos; });
    };
    // Two starts in a row find every file damaged, each time in another way.
    for (const std::string damage : {"first damage", "second damage"}) {
        SCOPED_TRACE(damage);
        for (const fs::path& file : files) ASSERT_TRUE(writeFile(file, damage));
        lines.clear();
        startGame();
        signIn();
        reachLobby();
        endGame();
        for (const fs::path& file : files) EXPECT_TRUE(named(file)) << file << " is not named";
    }
    for (const fs::path& file : files) {
        std::set<std::string> copies;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(file.filename().string() + ".") && name.ends_with(".damaged"))
                copies.insert(readFile(entry.path()).value_or(""));
        }
        EXPECT_EQ(copies, (std::set<std::string>{"first damage", "second damage"})) << file;
    }
}

TEST_F(DamagedFiles, ADamagedDeviceIdIsNamedKeptAndMadeAnew) {
    const std::string path = launch.dataDirectory + "/user/device/device_id";
    const std::string whole = readFile(path).value_or("");
    ASSERT_EQ(whole.size(), 32u);
    std::string shouted = whole;
    std::ranges::transform(shouted, shouted.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::vector<std::pair<std::string, std::string>> damages{
        {"truncated", whole.substr(0, 20)},    {"zero bytes", std::string(32, '\0')},
        {"zero digits", std::string(32, '0')}, {"not UTF-8", std::string("\xff\xfe\xc3\x28") + whole.substr(4)},
        {"of another form", shouted},
    };
    std::vector<std::string> lines;
    Scope listening;
    listenToLog(listening, [&lines](std::string_view line) { lines.emplace_back(line); });
    std::set<std::string> given;
    for (const auto& [name, damaged] : damages) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(writeFile(path, damaged));
        lines.clear();
        startGame();
        signIn();
        const std::string id = PhpManager::getInstance().device_id;
        endGame();
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
            return line.find(path) != std::string::npos;
        })) << "the damaged id is not named";
        EXPECT_EQ(readFile(path), id) << "the game plays under the id it stored";
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        EXPECT_NE(id, damaged);
        EXPECT_TRUE(given.insert(id).second) << "an id made before is made again";
    }
    std::set<std::string> copies;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
        if (entry.path().filename().string().starts_with("device_id.") && entry.path().extension() == ".damaged")
            copies.insert(readFile(entry.path()).value_or(""));
    std::set<std::string> expected;
    for (const auto& [name, damaged] : damages) expected.insert(damaged);
    EXPECT_EQ(copies, expected) << "each damaged id is kept";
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
