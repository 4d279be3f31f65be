// The lobby's hostesses at the lobby's place: the Guobiao hostess at rest, and a filmstrip of her idle cycle.
#include "screens/common/hostess/hostess.h"
#include "anim/anim_manager.h"
#include "screens/rules/rule_sets.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "ui/ui_services.h"

namespace mj {
namespace {

const GalleryPage hostess("hostess", [](Studio& studio) {
    PageServices services;
    createAnimServices(services);
    createUiServices(services);
    registerRuleWelcomes();
    Hostesses& hostesses = services.create<Hostesses>();
    addBackdrop();
    // Where the lobby's home page holds her.
    auto& holder = stageRoot().add<Node>();
    holder.setAlign(kAlignLeft);
    holder.setPos(120, -20);
    hostesses.switchTo(GameType::GBMJ, holder);
    studio.advance(700ms);
    studio.shoot("guobiao");
    studio.filmstrip(8, 250ms, "guobiao-cycle");
    hostesses.releaseAll();
});

} // namespace
} // namespace mj
