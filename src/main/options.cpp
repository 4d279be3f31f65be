#include "main/options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace mj {
namespace {

constexpr int kShortestSide = 180;
constexpr int kLongestSide = 8192;

std::string defaultDataDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/mahjong";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/mahjong";
}

} // namespace

std::variant<Options, int> parseOptions(int argc, char** argv) {
    Options options{.dataDirectory = defaultDataDirectory()};
    std::pair size{options.window.size.width, options.window.size.height};

    CLI::App parser("The mahjong client");
    parser.add_option("--data-dir", options.dataDirectory, "Where settings and downloads are kept")->type_name("DIR");
    parser.add_option("--size", size, "The window's size in pixels")
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(kShortestSide, kLongestSide).description(""));
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error);
    }
    options.window.size = {size.first, size.second};
    return options;
}

} // namespace mj
