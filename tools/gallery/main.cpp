// mahjong-gallery: saves pictures of every page, without a display. It fails if a page logs an error.
#include "base/log.h"
#include "tools/gallery/gallery.h"

#include <filesystem>
#include <iostream>

namespace {

constexpr mj::PixelSize kWideScreen{1560, 720};

} // namespace

int main(int argc, char** argv) try {
    using namespace mj;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // The switch is taken out before the arguments are counted, so it may stand anywhere among
    // them.
    const bool wide = std::erase(arguments, "--wide") > 0;
    if (arguments.empty() || arguments.size() > 2 || arguments[0].starts_with('-')) {
        std::cerr << "usage: mahjong-gallery DIR [part of a page's name] [--wide]\n";
        return 2;
    }
    const std::string filter = arguments.size() > 1 ? arguments[1] : "";
    std::filesystem::create_directories(arguments[0]);

    bool failed = false;
    const Scope scope;
    // A logged error does not stop the run: the remaining pages are still saved, and the exit code
    // becomes 1. An exception, by contrast, ends the run at once.
    listenToErrors(scope, [&](std::string_view) { failed = true; });
    int pages = 0;
    for (const auto& [name, script] : GalleryPage::all()) {
        if (name.find(filter) == std::string::npos) continue;
        // Each page's studio is gone before the next one is built, as both would use the same
        // scratch folder.
        Studio studio(arguments[0] + "/" + name + (wide ? "-wide" : ""), wide ? kWideScreen : kDesignPixels);
        script(studio);
        ++pages;
    }
    // A filter that matches nothing is an error, so a mistyped name cannot pass for success.
    if (pages == 0) throw std::runtime_error("no page's name contains " + filter);
    return failed ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "mahjong-gallery: " << error.what() << '\n';
    return 1;
}
