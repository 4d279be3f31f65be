#include "base/files.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include <unistd.h>

namespace mj {
namespace {

namespace fs = std::filesystem;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

bool writeAndSync(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"));
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string content;
    char block[1 << 16];
    while (const auto count = std::fread(block, 1, sizeof block, file.get())) content.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

bool writeFile(const std::string& path, std::string_view content) {
    std::error_code ignored; // a folder that cannot be made fails the write below
    fs::create_directories(fs::path(path).parent_path(), ignored);
    const std::string temporary = path + "." + std::to_string(getpid()) + ".tmp";
    if (writeAndSync(temporary, content) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

const std::string& assetDirectory() {
    static const std::string directory = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return directory;
}

} // namespace mj
