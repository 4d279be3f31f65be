/*
 * Serves the models' requests to the device: time, voice packs, stored pictures and web texts.
 * Picture requests first pass through `picturePath`, which turns down names that lead elsewhere;
 * the rest goes to the native bridge, whose status codes become a bool or an optional text for the
 * caller.
 */
#include "main/game_host.h"

#include "app/native/native_event.h"
#include "app/native/native_files.h"
#include "base/log.h"
#include "engine/system.h"
#include "model/sound/voices.h"

#include <algorithm>
#include <filesystem>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("GameHost");

/// A plain file name, or folders of plain names: nothing absolute, and no step up.
bool isPlainRelative(const std::string& path) {
    // A NUL would end the path early in a system call, which would then see another name than the
    // one checked.
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    const std::filesystem::path parts(path);
    if (parts.is_absolute()) return false;
    // Compares whole components: "a..b" passes, "a/../b" does not.
    return std::ranges::none_of(parts, [](const std::filesystem::path& part) { return part == ".."; });
}

} // namespace

GameHost::GameHost(bool testBuild, Clock clock) : m_testBuild(testBuild), m_clock(std::move(clock)) {}

Timestamp GameHost::now() const {
    if (m_clock) return m_clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool GameHost::hasVoicePack(SoundType pack) const {
    const std::string_view folder = voiceFolder(pack);
    // Without this, a pack that has no folder would be looked up as "ogg/" itself and could seem
    // installed.
    if (folder.empty()) return false;
    std::error_code error;
    return std::filesystem::is_directory(System::getStorageAudioPath() + "ogg/" + std::string(folder), error);
}

std::optional<std::string> GameHost::picturePath(const std::string& folder, const std::string& name) {
    // Folder and name are joined as they stand, so the folder has to bring its closing "/":
    // "avatar/" and "1.png" give "avatar/1.png". An empty folder is refused too.
    if (!isPlainRelative(folder) || !isPlainRelative(name) || name.find('/') != std::string::npos) return {};
    return System::getStorageImagePath() + folder + name;
}

bool GameHost::isFileExist(const std::string& folder, const std::string& name) const {
    return picturePath(folder, name) && NativeEvent::getInstance().isFileExist(name, folder);
}

void GameHost::downloadImage(const Owner& owner, const std::string& url, const std::string& folder,
                             const std::string& name, std::function<void(bool stored)> done) {
    if (!picturePath(folder, name)) {
        logger.printError("refused to store a picture as {}{}", folder, name);
        // The refusal is reported from a timer, so `done` doesn't run inside this call, and it is
        // dropped if the owner has gone by then.
        after(0ms, [caller = owner.life(), done] {
            if (caller) done(false);
        });
        return;
    }
    // The device side keeps only a picture that decodes and fits.
    NativeEvent::getInstance().downloadImage(
        owner, url, folder, name, [done](int status, const std::string&, const std::string&) { done(status == 1); });
}

void GameHost::readUrl(const Owner& owner, const std::string& url, Millis timeout,
                       std::function<void(std::optional<std::string> text)> done) {
    // As a phone does: through the device side, which completes each read by its own id.
    NativeFiles::getInstance().readUrl(owner, url, timeout, [done](int error, const std::string& text) {
        // Despite its name, `error` is 1 on success; any other value gives no text.
        done(error == 1 ? std::optional(text) : std::nullopt);
    });
}

} // namespace mj
