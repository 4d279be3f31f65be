// mahjong-assets: the asset builder's command line.
#include "tools/assets/builder.h"
#include "tools/assets/sound/sound_builder.h"
#include "tools/assets/tile_bodies.h"

#include <fmt/core.h>

#include <cstdlib>

namespace {

// An unset variable counts as an empty one. Without XDG_CACHE_HOME and HOME the result is a path
// relative to the working directory.
std::filesystem::path cacheFolder() {
    const auto variable = [](const char* name) {
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    if (const auto cache = variable("XDG_CACHE_HOME"); !cache.empty()) return cache / "mahjong-assets";
    return variable("HOME") / ".cache/mahjong-assets";
}

} // namespace

// The try block covers the whole body, so a std::exception from either builder ends as one message
// on stderr and a failing exit code.
int main(int count, char** values) try {
    const std::vector<std::string> arguments(values + 1, values + count);
    const bool build = arguments.size() == 3 && arguments[0] == "build";
    // More than three arguments means at least one filter; without one the usage is printed.
    const bool sheet = arguments.size() > 3 && arguments[0] == "sheet";
    if (!build && !sheet) {
        fmt::print(stderr, "usage: mahjong-assets build SOURCES OUTPUT\n"
                           "       mahjong-assets sheet SOURCES FILE.png FILTER...\n");
        return EXIT_FAILURE;
    }
    mj::assets::Builder builder(arguments[1], cacheFolder(), mj::assets::tileBodies());
    if (!build) {
        builder.writeContactSheet(arguments[2], {arguments.begin() + 3, arguments.end()});
        return EXIT_SUCCESS;
    }
    builder.build(arguments[2]);
    if (builder.paintedCount() > 0) fmt::print("painted {} pictures\n", builder.paintedCount());
    mj::assets::SoundBuilder sounds(arguments[1], cacheFolder());
    // Comes after the pictures, because it is handed the pack files that the picture builder
    // reports.
    sounds.build(arguments[2], builder.packFiles());
    if (sounds.madeCount() > 0) fmt::print("made {} sounds and packs\n", sounds.madeCount());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "mahjong-assets: {}\n", error.what());
    return EXIT_FAILURE;
}
