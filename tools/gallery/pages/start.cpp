// The screen that the device shows until the game is ready, and the error page with and without the error.
#include "engine/drawing/stage.h"
#include "main/error_page.h"
#include "tools/gallery/gallery.h"
#include "ui/layers/scene_loader.h"
#include "ui/ui_services.h"

namespace mj {
namespace {

const GalleryPage start("start", [](Studio& studio) {
    PageServices services;
    createUiServices(services);
    SceneLoader::load(stageRoot(), "startScreen");
    studio.shoot("start-screen");
    stageRoot().removeAllChildren();
    buildErrorPage("std::out_of_range: map::at", false, [] {});
    studio.shoot("error");
    stageRoot().removeAllChildren();
    buildErrorPage("std::out_of_range: map::at\nin a test build, the error itself is shown", true, [] {});
    studio.shoot("error-test-build");
});

} // namespace
} // namespace mj
