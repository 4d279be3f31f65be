// The help page's second tab: the blood-flow rules at their head, its patterns with their hands in tiles, and
// Guobiao's at its kongs, as a player reads them after scrolling.
#include "model/player/user_data.h"
#include "model/settings/hall_config.h"
#include "screens/help/help_popu.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "tools/props/quiet_devices.h"
#include "tools/props/quiet_model_host.h"
#include "tools/props/sample_edition.h"
#include "tools/props/sample_models.h"
#include "ui/ui_services.h"
#include "ui/widgets/scroll_view.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

/// Scrolls the shown list until the row that starts `term` lies at its top.
void scrollTo(HelpPopu& popup, GameType type, std::string_view term) {
    ScrollViewEx& list = *popup.listOf(type, HelpPopu::ListKind::Fans);
    for (DrawingBase* chunk : list.getChildren())
        for (DrawingBase* row : chunk->getChildren())
            if (const auto* text = dynamic_cast<const Text*>(row); text && text->getText() == term) {
                list.gotoChild(*chunk);
                return;
            }
}

const GalleryPage help("help", [](Studio& studio) {
    QuietModelHost host;
    PageServices services;
    createUiServices(services);
    createSampleModels(services, host);
    createSampleEditionAtTable(services);
    createQuietFeedbackDesk(services);
    addBackdrop();
    auto& popup = *WindowManager::getInstance().open<HelpPopu>(LobbyPopupData{GameType::SCXLMJ, std::nullopt},
                                                               WindowStyle::NORMAL);
    popup.changeTab(HelpPopu::kHelpTab);
    studio.advance(400ms);
    studio.shoot("blood-flow");
    // Read on to the patterns, which later chunks hold.
    for (int pull = 0; pull < 4; ++pull) popup.onClickTab(GameType::SCXLMJ, HelpPopu::ListKind::Fans, false);
    scrollTo(popup, GameType::SCXLMJ, "龙七对：");
    studio.advance(400ms);
    studio.shoot("blood-flow-patterns");
    popup.onClickHelp(GameType::GBMJ);
    for (int pull = 0; pull < 12; ++pull) popup.onClickTab(GameType::GBMJ, HelpPopu::ListKind::Fans, false);
    scrollTo(popup, GameType::GBMJ, "四杠：");
    studio.advance(400ms);
    studio.shoot("guobiao-kongs");
});

} // namespace
} // namespace mj
