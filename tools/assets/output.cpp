/*
 * Holds the builder's helpers for files and threads. Reading and writing throw with the path in
 * the message. update() compares before it writes, while writeZip() builds the archive beside its
 * target and renames it at the end.
 */
#include "tools/assets/output.h"

#include "base/files.h"
#include "tools/assets/error.h"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include <unistd.h>

namespace mj::assets {

namespace fs = std::filesystem;

std::set<std::string> filesUnder(const fs::path& folder) {
    std::set<std::string> paths;
    if (!exists(folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(folder));
    return paths;
}

std::string read(const fs::path& path) {
    auto content = readFile(path);
    if (!content) fail("cannot read {}", path.string());
    return std::move(*content);
}

void update(const fs::path& path, const std::string& content) {
    // A file that cannot be read differs from every content, so a missing one is written even when
    // `content` is empty.
    if (readFile(path) != content && !writeFile(path, content)) fail("cannot write {}", path.string());
}

void removeAllBut(const std::set<std::string>& kept, const fs::path& folder) {
    // The list is complete before the first removal, so deleting does not disturb the directory
    // walk. Emptied folders stay.
    for (const auto& path : filesUnder(folder))
        if (!kept.contains(path)) remove(folder / path);
}

void writeZip(const fs::path& path, const std::vector<std::pair<std::string, fs::path>>& entries) {
    // The thread's id keeps parallel writers apart, and the same folder lets the rename replace
    // the target in one step.
    const auto temporary = path.string() + fmt::format(".{}.tmp", gettid());
    int error = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) fail("cannot write {}", temporary);
    for (const auto& [name, file] : entries) {
        zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
        const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive owns a source only once it has been added.
            if (source) zip_source_free(source);
            zip_discard(archive);
            fail("cannot put {} into {}", name, temporary);
        }
        // What goes in is compressed already, and a fixed time keeps the archive the same from build to build.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 1'000'000'000, 0);
    }
    // libzip reads the files here, so they must still exist. A failed close leaves the archive
    // open, and the reason has to be copied before the discard frees it.
    if (zip_close(archive) != 0) {
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        fail("cannot write {}: {}", temporary, reason);
    }
    fs::rename(temporary, path);
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            // Each worker takes the next free index, so a slow item holds up one thread only.
            for (auto index = next++; index < count; index = next++) work(index);
        });
    // get() rethrows a worker's failure. The other futures then wait for their threads when
    // destroyed, before `next` goes away.
    for (auto& worker : workers) worker.get();
}

} // namespace mj::assets
