// The client: opens the window and runs the game in it, and after a failure the error page, which starts it afresh.
#include "base/random.h"
#include "engine/drawing/stage.h"
#include "engine/engine.h"
#include "engine/frame_loop.h"
#include "main/error_page.h"
#include "main/game.h"
#include "main/options.h"
#include "platform/input.h"
#include "screens/devtools/layout_preview.h"
#include "ui/ui_services.h"

#include <iostream>

namespace mj {
namespace {

/// The error of a run that failed; nothing when the window was closed.
std::optional<std::string> play(Window& window, const DesktopDevices& desktop, const Launch& launch) {
    try {
        Game game(window, desktop.devices(), launch);
        runFrameLoop(game.engine());
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// Whether the player asked for a fresh start.
bool showError(Window& window, const DesktopDevices& desktop, const Launch& launch, const std::string& error) {
    ErrorScreen screen(window, desktop.devices(), launch, error);
    runFrameLoop(screen.engine(), [&screen] { return screen.restartAsked(); });
    return screen.restartAsked();
}

/// The designer's preview of one layout file: no sign-in and no server, only the layout on the game's screen.
void previewLayout(const Options& options, const std::string& file) {
    WindowOptions shape = options.window;
    shape.title = "Layout preview";
    Window window(shape);
    const DesktopDevices desktop(options.dataDirectory);
    Engine engine(window, {.dataFolder = options.dataDirectory, .devices = desktop.devices()});
    createUiServices(engine.globals);
    auto& preview = stageRoot().add<LayoutPreview>(file);
    const auto tell = [&preview] { std::cout << preview.status() << std::endl; };
    tell();
    engine.input.connect(preview, [&preview](const Input& event) {
        if (const auto* finger = std::get_if<FingerInput>(&event)) preview.touch(*finger);
    });
    runFrameLoop(engine, [&] {
        if (preview.poll()) tell();
        return false;
    });
}

void run(const Options& options) {
    // The game runs all the same, but the player should know that nothing is kept.
    if (const auto problem = dataFolderProblem(options.dataDirectory)) std::cerr << *problem << '\n';
    Window window(options.window);
    const DesktopDevices desktop(options.dataDirectory);
    Launch launch{.deployment = options.deployment,
                  .startValues = options.startValues,
                  .dataDirectory = options.dataDirectory,
                  .edition = options.edition};
    for (;;) {
        launch.seed = Random::freshSeed();
        const auto error = play(window, desktop, launch);
        if (!error || !showError(window, desktop, launch, *error)) return;
    }
}

} // namespace
} // namespace mj

int main(int argc, char** argv) try {
    const auto parsed = mj::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const auto& options = std::get<mj::Options>(parsed);
    if (options.previewLayout)
        mj::previewLayout(options, *options.previewLayout);
    else
        mj::run(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "mahjong: " << error.what() << '\n';
    return 1;
}
