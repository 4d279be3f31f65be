// The lobby's layouts as they are drawn before the lobby fills them: the screen with its bars, the level page with
// a row of cards, and the room-loading page that no screen shows.
#include "engine/drawing/stage.h"
#include "tools/gallery/gallery.h"
#include "ui/layers/scene_loader.h"
#include "ui/ui_services.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"

#include <fmt/core.h>

namespace mj {
namespace {

const GalleryPage lobby("lobby", [](Studio& studio) {
    PageServices services;
    createUiServices(services);
    DrawingBase& screen = SceneLoader::load(stageRoot(), "LobbyLayout");
    studio.shoot("screen");

    DrawingBase& levels = SceneLoader::load(screen.find("third_mahjong_view"), "lobbyEntranceLayout");
    levels.align(kAlignLeft, 0, -20);
    auto& row = levels.find<ScrollView>("entrance_view");
    for (int i = 0; i < 4; ++i) {
        DrawingBase& card = SceneLoader::load(row, "lobbyEntranceItem");
        card.setPos(20 + i * 270.0f, 0);
        card.find<Button>("entrance_btn").setFile(fmt::format("lobby/entrance_{}.png", i + 1));
    }
    screen.find("view_bottom").hide();
    studio.shoot("levels");
    stageRoot().removeAllChildren();

    SceneLoader::load(stageRoot(), "loadingBg");
    studio.shoot("room-loading");
});

} // namespace
} // namespace mj
