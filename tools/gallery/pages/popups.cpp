// Every registered popup, opened with its sample data over a plain backdrop.
#include "anim/particle/particle_system.h"
#include "main/registries.h"
#include "model/game_types.h"
#include "model/help/help_texts.h"
#include "model/settings/deployment.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/table/level_config_data.h"
#include "screens/common/animation_particles.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "tools/props/sample_edition.h"
#include "ui/ui_services.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

const GalleryPage popups("popups", [](Studio& studio) {
    Globals services;
    createUiServices(services);
    services.create<ParticleSystem>();
    services.create<Deployment>();
    services.create<GameConfig>();
    services.create<GameSetting>();
    services.create(GameSupportStateMap, kGameTypes.begin(), kGameTypes.end());
    services.create(MyLevelConfigData);
    services.create(MyHelpTexts);
    createSampleEdition(services);
    registerWindows(WindowConfigMap::getInstance());
    addBackdrop();
    for (const WindowTag tag : WindowConfigMap::getInstance().tags()) {
        WindowManager::getInstance().openSample(tag);
        if (tag == WindowTag::MessageBox)
            studio.filmstrip(6, 50ms, "opening");
        else
            studio.advance(400ms);
        // A won hand's result rains coins, which the animations page shows; here each popup stands alone.
        if (ParticleNode* rain = AnimationParticles::coinEmitter()) rain->destroy();
        studio.shoot(windowTagName(tag));
        WindowManager::getInstance().closeWindowByTag(tag);
        studio.advance(400ms);
    }
});

} // namespace
} // namespace mj
