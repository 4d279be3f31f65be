// mahjong-anim-convert FILE.xml [--tables DIR]: writes the editor's animation as a table and prints its path.
#include "anim_convert/anim_converter.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) {
    CLI::App options{"Turns an animation of the editor into a keyframe table"};
    std::string xml;
    std::string tables = "assets/animations";
    options.add_option("xml", xml, "The editor's file")->required();
    options.add_option("--tables", tables, "The folder of the animation tables")->capture_default_str();
    // Returns from `main` on its own for `--help` or a bad command line, so nothing below runs
    // without a file name.
    CLI11_PARSE(options, argc, argv);
    try {
        const auto converted = mj::anim_convert::convertFile(xml, tables);
        // Only the module path goes to stdout and errors go to stderr, so a calling script can
        // take the output as it is.
        fmt::print("{}\n", converted.modulePath);
        return 0;
    } catch (const mj::anim_convert::ConvertError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
