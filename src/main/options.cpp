/*
 * Turns the command line into the options the client starts with, or into an exit status. Values
 * are layered: defaults first, then what the parser reads, then the configuration file, and last
 * the test and sandbox flags, written over the start values. A std::invalid_argument from the
 * deployment or the file ends in a message and status 2. A separate probe tells whether the data
 * folder can be written.
 */
#include "main/options.h"

#include "base/files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace mj {
namespace {

constexpr int kShortestSide = 180;
constexpr int kLongestSide = 8192;

std::string defaultDataDirectory() {
    // An empty XDG_DATA_HOME counts as unset. Without HOME as well, the path is relative to the
    // working directory: ./.local/share/mahjong.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/mahjong";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/mahjong";
}

/// Throws `std::invalid_argument`, naming the file, when it cannot be read or is not a usable configuration.
void applyConfigFile(Options& options, const std::string& path) {
    const auto text = readFile(path);
    if (!text) throw std::invalid_argument(fmt::format("cannot read the configuration {}", path));
    try {
        options.deployment.apply(*text);
        // The deployment has checked that the start values, if any, are an object.
        options.startValues.merge(Json::decode(*text)["startValues"]);
    } catch (const std::invalid_argument& error) {
        // Only errors in the content get the path put in front here; the read failure above is
        // thrown outside the try and names the file already.
        throw std::invalid_argument(fmt::format("{}: {}", path, error.what()));
    }
}

} // namespace

std::variant<Options, int> parseOptions(int argc, char** argv) {
    Options options{.dataDirectory = defaultDataDirectory()};
    // CLI11 fills a pair from one split argument. It starts from the window's own size, so without
    // --size the same values are written back after parsing.
    std::pair size{options.window.size.width, options.window.size.height};
    std::string server{Deployment::kDefaultServer};
    std::string configFile;
    bool testBuild = false;
    bool sandbox = false;

    CLI::App parser("The mahjong client");
    parser.add_option("--server", server, "The web host that lists the game's gates")
        ->type_name("URL")
        ->capture_default_str();
    parser.add_option("--config", configFile, "A JSON file of hosts, channel ids, keys and the phone's start values")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    parser.add_option("--data-dir", options.dataDirectory, "Where settings and downloads are kept")->type_name("DIR");
    // 1280x720 is split into 1280 and 720, and the range is checked for each number, so 100x720 is
    // refused.
    parser.add_option("--size", size, "The window's size in pixels")
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(kShortestSide, kLongestSide).description(""));
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    parser.add_flag("--test-build", testBuild, "Run as a test build: debug texts, and a choice of servers");
    parser.add_option("--edition", options.edition, "The edition to play, by its id (1 the main one)")->type_name("ID");
    parser
        .add_option("--preview-layout", options.previewLayout,
                    "Show a layout file as the game's window would, again whenever it changes, instead of the game")
        ->type_name("FILE");
    parser.add_flag("--sandbox", sandbox, "What needs a phone or a vendor succeeds with sample data");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError; exit prints the fitting text and gives
        // 0 for help, another status for a mistake.
        return parser.exit(error);
    }
    options.window.size = {size.first, size.second};

    try {
        // This replaces the whole deployment, so the file has to be applied afterwards or its
        // settings would be lost.
        options.deployment = Deployment(server);
        if (!configFile.empty()) applyConfigFile(options, configFile);
    } catch (const std::invalid_argument& error) {
        std::cerr << "mahjong: " << error.what() << '\n';
        return 2;
    }
    // The options win over the file, since they were given for this run.
    if (testBuild) options.startValues.set("isTest", 1);
    // Without the flag nothing is written, so a value from the file stays.
    if (sandbox) options.startValues.set("sandbox", 1);
    return options;
}

std::optional<std::string> dataFolderProblem(const std::string& folder) {
    const std::string probe = folder + "/.writable";
    // Only a real write shows that the folder takes files; the empty probe is removed again at
    // once.
    if (writeFile(probe, "")) {
        std::remove(probe.c_str());
        return std::nullopt;
    }
    return fmt::format("mahjong: cannot write to the data folder {}; settings and downloads will not be kept", folder);
}

} // namespace mj
