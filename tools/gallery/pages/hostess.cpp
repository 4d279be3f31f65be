// The lobby's hostesses at the lobby's place: each at rest, and close-up strips of her entrance and her idle cycle.
#include "screens/common/hostess/hostess.h"
#include "anim/anim_manager.h"
#include "screens/rules/rule_sets.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "ui/ui_services.h"

namespace mj {
namespace {

struct Sitter {
    GameType type;
    const char* name;
    /// One idle cycle, which the strip films in steps of `step`.
    Millis cycle;
    Millis step;
};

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
    // Her stage and whatever flies round her.
    const Rect area{60, 40, 520, 660};
    for (const Sitter& sitter :
         {Sitter{GameType::GBMJ, "guobiao", 3000ms, 250ms}, Sitter{GameType::GDMJ, "guangdong", 3000ms, 250ms},
          Sitter{GameType::HBMJ, "hebei", 3000ms, 250ms}, Sitter{GameType::SHMJ, "shanghai", 1500ms, 100ms},
          Sitter{GameType::WHMJ, "wuhan", 5000ms, 250ms},
          // Her film's 103 frames at 24 a second.
          Sitter{GameType::CSMJ, "changsha", 4292ms, 250ms}}) {
        hostesses.switchTo(sitter.type, holder);
        studio.closeUp(14, 100ms, area, std::string(sitter.name) + "-entrance");
        studio.advance(sitter.cycle - 1400ms);
        studio.shoot(sitter.name);
        studio.closeUp(static_cast<int>(sitter.cycle / sitter.step), sitter.step, area,
                       std::string(sitter.name) + "-cycle");
        hostesses.releaseAll();
    }
});

} // namespace
} // namespace mj
