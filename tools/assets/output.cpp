#include "tools/assets/output.h"

#include "base/files.h"
#include "tools/assets/error.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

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
    if (readFile(path) != content && !writeFile(path, content)) fail("cannot write {}", path.string());
}

void removeAllBut(const std::set<std::string>& kept, const fs::path& folder) {
    for (const auto& path : filesUnder(folder))
        if (!kept.contains(path)) remove(folder / path);
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (auto index = next++; index < count; index = next++) work(index);
        });
    for (auto& worker : workers) worker.get();
}

} // namespace mj::assets
