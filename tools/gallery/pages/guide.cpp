// The tips of the new-player guide at the table: one with the scoring-pattern button, one with the help button, and
// the longest of the texts, each at rest on the screen's edge.
#include "screens/guide/guide_manager.h"
#include "screens/rules/rule_sets.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "ui/ui_services.h"

namespace mj {
namespace {

const GalleryPage guide("guide", [](Studio& studio) {
    PageServices services;
    createUiServices(services);
    registerRuleWelcomes();
    GuideManager& manager = services.create<GuideManager>();
    addBackdrop();
    const std::vector<std::tuple<GameType, GuideEvent, const char*>> shown{
        {GameType::GBMJ, GuideEvent::FirstOutCard, "guobiao"},
        {GameType::GDMJ, GuideEvent::FirstBuyHorse, "horses"},
        {GameType::SHMJ, GuideEvent::FirstChengBao, "shanghai"},
        {GameType::WHMJ, GuideEvent::FirstKaiJu, "wuhan"},
    };
    for (const auto& [type, event, name] : shown) {
        const GuideTipSet& tips = *guideTipsFor(type);
        manager.showGuideInfo({.gameType = type}, tips.tips.at(event), tips.GirlFile);
        studio.advance(500ms);
        studio.shoot(name);
    }
    manager.stop();
});

} // namespace
} // namespace mj
