#include "platform/memory_use.h"

#include "base/files.h"
#include "platform/audio.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/gl/gl_texture.h"
#include "platform/gl/sheet_maker.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <sstream>

namespace mj {
namespace {

/// The allocator's arenas other than the main one grow in heaps of this size, each starting at a multiple of it.
constexpr std::uint64_t kArenaHeapSize = std::uint64_t{64} << 20U;

bool isFontFile(std::string_view path) {
    for (const std::string_view ending : {".ttf", ".otf", ".ttc", ".otc", ".cache-8", ".cache-9"}) {
        if (path.ends_with(ending)) return true;
    }
    return false;
}

} // namespace

std::size_t residentBytes() {
    std::istringstream statm(readFile("/proc/self/statm").value_or(""));
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

MemoryUse MemoryUse::now() {
    MemoryUse use;
    // Each mapping's line, with its path if it has one, is followed by its figures, "Rss:" among them, in kB.
    std::istringstream maps(readFile("/proc/self/smaps").value_or(""));
    std::string path;
    bool arena = false;
    std::size_t arenaResident = 0;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.find('-') != std::string::npos && !first.ends_with(':')) {
            std::string permissions, offset, device, inode;
            fields >> permissions >> offset >> device >> inode;
            path.clear();
            std::getline(fields >> std::ws, path);
            if (inode == "0" && path != "[heap]") path.clear();
            // The main heap, and the heaps of the other arenas, which lie at multiples of their largest size.
            const std::uint64_t start = std::stoull(first.substr(0, first.find('-')), nullptr, 16);
            arena = path == "[heap]" || (path.empty() && permissions.starts_with("rw") && start % kArenaHeapSize == 0);
            if (path == "[heap]") path.clear();
        } else if (first == "Rss:") {
            std::size_t kilobytes = 0;
            fields >> kilobytes;
            const std::size_t bytes = kilobytes << 10U;
            use.resident += bytes;
            if (!path.empty()) use.fileResident += bytes;
            if (isFontFile(path)) use.fontFiles += bytes;
            if (arena) arenaResident += bytes;
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    use.heapUsed = heap.uordblks + heap.hblkhd;
    // What the allocator counts as free may have been handed back to the system already, so the free memory that is
    // held is the arenas' pages in memory less what is in use there.
    use.heapFree = arenaResident > heap.uordblks ? arenaResident - heap.uordblks : 0;
    use.textures = GlTexture::totalBytes() + SheetMaker::readyBytes();
    use.pictures = Bitmap::heldBytes() - glyphPictureBytes();
    use.glyphs = glyphBytes();
    use.sounds = soundBytes();
    return use;
}

std::vector<MemoryAccount> accountMemory(const MemoryUse& before, const MemoryUse& after, std::size_t secondContext) {
    const auto added = [](std::size_t from, std::size_t to) {
        return static_cast<double>(to) - static_cast<double>(from);
    };
    std::vector<MemoryAccount> accounts{
        {"gpu_textures", added(before.textures, after.textures)},
        {"cpu_pictures", added(before.pictures, after.pictures)},
        {"fonts", added(before.glyphs + before.fontFiles, after.glyphs + after.fontFiles)},
        {"sounds", added(before.sounds, after.sounds)},
        {"second_context", static_cast<double>(secondContext)},
        {"malloc_arenas", added(before.heapFree, after.heapFree)},
        // What is allocated and in use besides what the counters above know of.
        {"heap_in_use", added(before.heapUsed, after.heapUsed) -
                            added(before.textures + before.pictures + before.glyphs + before.sounds,
                                  after.textures + after.pictures + after.glyphs + after.sounds)},
        {"code", added(before.fileResident - before.fontFiles, after.fileResident - after.fontFiles)},
    };
    double other = added(before.resident, after.resident) + static_cast<double>(secondContext);
    for (const MemoryAccount& account : accounts) other -= account.bytes;
    accounts.push_back({"other", other});
    return accounts;
}

} // namespace mj
