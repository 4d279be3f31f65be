/*
 * Answers questions about the device id, frame rates, texture memory and files. The file
 * operations take a std::error_code, so a failure shows in the returned value and not as a
 * filesystem exception.
 */
#include "engine/system.h"

#include "base/device_id.h"
#include "base/log.h"
#include "engine/dict.h"
#include "engine/motion/scheduler.h"
#include "platform/gl/gl_texture.h"

#include <filesystem>

namespace mj {

namespace fs = std::filesystem;

std::string System::getGuid() {
    Dict device("device");
    if (std::string kept = device.getString("uuid"); isMadeDeviceId(kept)) return kept;
    // A kept uuid of another form is damage: under what is left of it this installation would be another's guest, or
    // share one with every installation damaged alike. The player may want the copy back.
    if (device.contains("uuid")) {
        FwLog("the device's uuid is not one that the game makes; a new one is made");
        // Comes before the new uuid is set and saved, so that the copy put aside is still the old
        // one.
        device.setStoredAside();
    }
    std::string made = makeDeviceId();
    device.setString("uuid", made);
    device.save();
    return made;
}

void System::setFrameRate(int framesPerSecond) {
    getInstance().m_targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

int System::getFrameRate() {
    return Scheduler::getInstance().tickRate();
}

int System::getAnimNum() {
    return Scheduler::getInstance().runningCount();
}

std::string System::getDumpFile() {
    std::string file = getDumpPath();
    std::error_code error;
    return fs::is_regular_file(file, error) ? file : std::string();
}

std::size_t System::getTextureMemory() {
    return GlTexture::totalBytes();
}

bool System::removeFile(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

bool System::moveFile(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::create_directories(fs::path(to).parent_path(), error);
    fs::rename(from, to, error);
    // The rename replaces any error left by the folder creation, so its own result alone decides.
    // Only a move between file systems goes on to a copy, and the source is removed only once that
    // copy has succeeded.
    if (error != std::errc::cross_device_link) return !error;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error) && removeFile(from);
}

std::optional<std::int64_t> System::getFileSize(const std::string& path) {
    std::error_code error;
    // On failure `file_size` gives the largest unsigned value, here cast to -1; the error check
    // below keeps it from the caller.
    const auto size = static_cast<std::int64_t>(fs::file_size(path, error));
    return error ? std::nullopt : std::optional(size);
}

} // namespace mj
