// mahjong-anim-preview FILE.xml [--tables DIR]: converts the editor's animation and plays it in a window, again each
// time the file changes.
#include "anim/keyframe/atom_anim_manager.h"
#include "anim_convert/anim_preview.h"
#include "base/files.h"
#include "engine/dict.h"
#include "engine/drawing/stage.h"
#include "engine/engine.h"
#include "engine/frame_loop.h"
#include "engine/pictures.h"
#include "platform/devices.h"
#include "platform/window.h"
#include "ui/ui_services.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>

namespace {

using namespace mj;

// `converted` must be the result of the latest `preview()`: on success the path and flag are read
// back from the dictionaries that it filled, otherwise `lastError()` holds the reason.
void report(const AnimPreview& preview, bool converted) {
    if (converted)
        fmt::print("{} (flag \"{}\")\n", Dict("animLua").getString("animLuaPath"), Dict("animXml").getString("flag"));
    else
        fmt::print(stderr, "{}\n", preview.lastError());
    // Output to a pipe is buffered, and the window may stay open for long; without the flush a
    // reader would not see the line until much later.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App options{"Plays an animation of the editor as a keyframe table"};
    std::string xml;
    std::string tables = "assets/animations";
    options.add_option("xml", xml, "The editor's file")->required();
    options.add_option("--tables", tables, "The folder of the animation tables")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    const std::string data = (std::filesystem::temp_directory_path() / "mahjong-anim-preview").string();
    Window window({.title = "Animation preview"});
    const DesktopDevices desktop(data);
    Engine engine(window, {.dataFolder = data, .devices = desktop.devices()});
    engine.globals.create<Pictures>(assetDirectory());
    createUiServices(engine.globals);
    // Takes the same folder as the `AnimPreview` below, which writes its tables there; with two
    // different folders the manager would not find a table just converted.
    engine.globals.create<AtomAnimManager>(tables);

    AnimPreview preview(tables);
    // `preview()` takes its file from this entry, so it is set before the first call; the calls in
    // the frame loop use it again.
    Dict("animXml").setString("animXmlPath", xml);
    // A failed conversion is only reported. The window still opens, and the next change of the
    // file tries again.
    report(preview, preview.preview());
    FileWatch watch(xml);
    runFrameLoop(engine, [&] {
        if (watch.changed()) report(preview, preview.preview());
        return false;
    });
    // Empties the stage while the engine and the animation manager still exist, as the locals are
    // destroyed only after the return.
    stageRoot().removeAllChildren();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "mahjong-anim-preview: {}\n", error.what());
    return 1;
}
