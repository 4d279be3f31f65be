// The client: opens the window and runs the engine in it.
#include "engine/drawing/stage.h"
#include "engine/engine.h"
#include "engine/frame_loop.h"
#include "engine/game_random.h"
#include "engine/game_string.h"
#include "main/options.h"
#include "ui/layers/scene_loader.h"
#include "ui/ui_services.h"

#include <iostream>

namespace mj {
namespace {

void run(const Options& options) {
    Window window(options.window);
    const DesktopDevices desktop(options.dataDirectory);
    Engine engine(window,
                  {.seed = Random::freshSeed(), .dataFolder = options.dataDirectory, .devices = desktop.devices()});
    GameString::load("string", "zh");
    createUiServices(engine.globals);
    SceneLoader::load(stageRoot(), "title");
    runFrameLoop(engine);
}

} // namespace
} // namespace mj

int main(int argc, char** argv) try {
    const auto parsed = mj::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    mj::run(std::get<mj::Options>(parsed));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "mahjong: " << error.what() << '\n';
    return 1;
}
