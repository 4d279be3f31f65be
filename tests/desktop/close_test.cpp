// The game's own program in a real window, against the stand-in: the window manager's close button ends it.
#include "base/files.h"
#include "base/json.h"
#include "desktop/virtual_desktop.h"
#include "platform/display.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

extern char** environ;

namespace mj {
namespace {

using namespace std::chrono_literals;

/// A program of the build, its output in a file, killed if it still runs when this goes.
class Child {
public:
    /// `environment` is laid over this process's own.
    Child(std::vector<std::string> arguments, const std::string& output, std::vector<std::string> environment = {}) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (output + ".err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        const auto overridden = [&](std::string_view entry) {
            return std::ranges::any_of(environment, [&](const std::string& own) {
                return entry.substr(0, entry.find('=')) == std::string_view(own).substr(0, own.find('='));
            });
        };
        for (char** entry = environ; *entry != nullptr; ++entry)
            if (!overridden(*entry)) envp.push_back(*entry);
        envp.push_back(nullptr);
        const int failed = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) throw std::runtime_error("cannot start " + arguments[0]);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }

    /// How it ended, once it has; nothing while it runs on after `limit`.
    std::optional<int> waitForExit(std::chrono::milliseconds limit) {
        for (auto waited = 0ms; waited <= limit; waited += 50ms) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }

private:
    pid_t m_pid = 0;
};

/// A folder of the test's own, removed with everything in it.
struct Folder {
    Folder() {
        std::string made = (std::filesystem::temp_directory_path() / "mahjong-close-XXXXXX").string();
        if (mkdtemp(made.data()) == nullptr) throw std::runtime_error("cannot make a folder");
        path = made;
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

/// Waits until `ready` gives something, for a program that starts on its own time.
template <class F>
auto eventually(F ready) -> decltype(ready()) {
    for (auto waited = 0ms; waited < 60s; waited += 50ms) {
        if (auto value = ready()) return value;
        std::this_thread::sleep_for(50ms);
    }
    return {};
}

TEST(GameWindow, TheWindowManagersCloseButtonEndsTheGameWithItsSettingsKept) {
    const VirtualDesktop desktop{kDesignPixels};
    const Folder folder;
    const std::string& made = folder.path;
    const std::string data = made + "/data";
    std::filesystem::create_directories(data);

    Child standin({MJ_STANDIN_PROGRAM, "--http-port", "0", "--port", "0", "--data-dir", made + "/standin"},
                  made + "/standin.out");
    // Its first line is its address, once it listens.
    const std::optional<std::string> address = eventually([&]() -> std::optional<std::string> {
        const std::string out = readFile(made + "/standin.out").value_or("");
        if (out.find('\n') == std::string::npos) return std::nullopt;
        return out.substr(0, out.find('\n'));
    });
    ASSERT_TRUE(address);

    std::vector<std::string> environment;
#ifdef __SANITIZE_ADDRESS__
    // Closing the window unloads system libraries, whose own memory then looks lost to the check at exit.
    environment.push_back(std::string("ASAN_OPTIONS=") + (std::getenv("ASAN_OPTIONS") ?: "") + ":detect_leaks=0");
#endif
    Child game({MJ_GAME_PROGRAM, "--server", *address, "--sandbox", "--data-dir", data}, made + "/game.out",
               environment);
    // Signed in: the player's guide flags are kept under his id.
    const auto signedIn = [&] {
        for (const auto& file : std::filesystem::directory_iterator(data + "/dict"))
            if (file.path().filename().string().starts_with("GuideConfig")) return true;
        return false;
    };
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(data + "/dict") && signedIn(); }))
        << readFile(made + "/game.out.err").value_or("");
    ASSERT_TRUE(VirtualDesktop::requestClose("麻将"));

    EXPECT_EQ(game.waitForExit(20s), 0) << readFile(made + "/game.out.err").value_or("");
    // What the player chose is there for the next start, and nothing was left half written.
    EXPECT_TRUE(Json::decode(readFile(data + "/dict/gameConfig.json").value_or(""))["lastUserType"].exists());
    for (const auto& file : std::filesystem::recursive_directory_iterator(data))
        EXPECT_EQ(file.path().filename().string().find(".tmp"), std::string::npos) << file.path();
}

} // namespace
} // namespace mj
