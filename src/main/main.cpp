// The client: opens the window and runs the engine in it.
#include "engine/drawing/drawing_image.h"
#include "engine/drawing/stage.h"
#include "engine/engine.h"
#include "engine/frame_loop.h"
#include "engine/game_random.h"
#include "engine/res_text.h"
#include "main/options.h"

#include <iostream>

namespace mj {
namespace {

void showTitle(const std::string& title) {
    const TextStyle style{.fontName = kFontTitle, .fontSize = 120, .color = Color{255, 243, 201}};
    stageRoot().add<DrawingImage>(std::make_shared<ResText>(title, Size{}, style)).setAlign(kAlignCenter);
}

void run(const Options& options) {
    Window window(options.window);
    Engine engine(window, {.seed = Random::freshSeed(), .dataFolder = options.dataDirectory});
    showTitle(options.window.title);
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
