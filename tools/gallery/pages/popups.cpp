// Every registered popup, opened with its sample data over a plain backdrop.
#include "anim/particle/particle_system.h"
#include "main/registries.h"
#include "model/settings/deployment.h"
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
