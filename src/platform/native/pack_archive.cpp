/*
 * Extracts an archive into a staging folder beside the destination and moves it into place by a
 * rename once all entries are written. Each entry's name and kind are checked before anything is
 * created for it, and the first refusal or failed write ends the extraction, after which the
 * staging folder is removed.
 */
#include "platform/native/pack_archive.h"

#include "base/log.h"
#include "platform/native/native_device.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>

namespace mj {
namespace {

namespace fs = std::filesystem;

constexpr Logger logger = overridePrint("PackArchive");

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

/// The entry's name as a path below the folder, or nothing.
std::optional<fs::path> safeName(const char* name) {
    if (!name || !*name) return std::nullopt;
    const fs::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return std::nullopt;
    // Checked before normalising, which would fold "a/../b" into "b" and hide the step; such a
    // name is refused even though it stays inside.
    for (const auto& step : path)
        if (step == "..") return std::nullopt;
    return path.lexically_normal();
}

// Attributes that can't be read count as a link, so the entry is refused. For Unix entries the
// upper 16 bits hold the file mode: 0xA1FF0000 gives 0xA1FF, octal 120777, which is a link.
bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return true;
    if (system != ZIP_OPSYS_UNIX) return false;
    const auto mode = static_cast<mode_t>(attributes >> 16);
    return S_ISLNK(mode);
}

bool extract(zip_t* archive, const fs::path& into, const NativeLimits& limits) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || count > limits.maxEntries) return false;
    std::int64_t written = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive, index, 0, &stat) != 0) return false;
        const auto name = safeName(stat.name);
        if (!name || isLink(archive, index)) {
            logger.printInfo("refused the entry {}", stat.name ? stat.name : "");
            return false;
        }
        const fs::path target = into / *name;
        std::error_code error;
        // `safeName` has already refused an empty name, so the index can't wrap below zero.
        if (stat.name[std::char_traits<char>::length(stat.name) - 1] == '/') {
            fs::create_directories(target, error);
            if (error) return false;
            continue;
        }
        // An archive need not list a folder before its files. A failure here shows when the file
        // can't be opened below.
        fs::create_directories(target.parent_path(), error);
        std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!file || !out) return false;
        char buffer[1 << 14];
        for (;;) {
            const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
            if (read < 0) return false;
            if (read == 0) break;
            // The sizes in the directory may lie; the bytes themselves are counted.
            written += read;
            // The total runs over all entries and is tested before the write: with a limit of
            // 20000, a first chunk of 16384 is written, and a second full one makes 32768 and is
            // refused.
            if (written > limits.maxUnpacked) return false;
            out.write(buffer, read);
        }
        // Flushed by hand because the destructor would swallow a late write error, such as a full
        // disk.
        if (!out.flush()) return false;
    }
    return true;
}

} // namespace

bool unpackArchive(const std::string& archivePath, const std::string& folder, const NativeLimits& limits) {
    int code = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) return false;
    fs::path destination = fs::path(folder).lexically_normal();
    // "packs/a/" has an empty file name. Left so, the suffix would give "packs/a/.unpacking",
    // inside the very folder that is removed before the rename.
    if (destination.filename().empty()) destination = destination.parent_path();
    fs::path staging = destination;
    staging += ".unpacking";
    std::error_code error;
    // Leftovers of an interrupted run would otherwise end up in the new pack.
    fs::remove_all(staging, error);
    if (!extract(archive.get(), staging, limits)) {
        fs::remove_all(staging, error);
        return false;
    }
    fs::remove_all(destination, error);
    fs::create_directories(destination.parent_path(), error);
    fs::rename(staging, destination, error);
    if (error) fs::remove_all(staging, error);
    return !error;
}

} // namespace mj
